/*
 * Answers questions about registered classes and converts instance pointers to their bases. A
 * TypeInfo stores its parents as type indices and looks them up in the one registry at each query,
 * so classes may register in any order and an unregistered parent contributes nothing. IsA and
 * Upcast climb the same links recursively, one for a yes or no, the other adjusting the pointer at
 * each step. The registry owns the entries in a map and keeps their registration order in a list,
 * which name lookup and DerivedFrom walk.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

const TypeInfo* TypeInfo::Base() const {
    for (const Parent& parent : m_parents) {
        if (!parent.interface) {
            // The first class parent decides, even if it is unregistered and gives null; IsA and
            // Upcast, by contrast, try all parents.
            return TypeRegistry::Instance().Find(parent.index);
        }
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::DeclaredInterfaces() const {
    std::vector<const TypeInfo*> result;
    for (const Parent& parent : m_parents) {
        if (parent.interface) {
            if (const TypeInfo* info = TypeRegistry::Instance().Find(parent.index)) {
                result.push_back(info);
            }
        }
    }
    return result;
}

std::vector<const TypeInfo*> TypeInfo::AllInterfaces() const {
    std::vector<const TypeInfo*> result;
    std::vector<const TypeInfo*> pending{this};
    // Breadth-first, so near interfaces come first: if Button has base Panel and interface IClick,
    // IClick extends IInput and Panel implements IDraw, the result is IClick, IInput, IDraw.
    while (!pending.empty()) {
        const TypeInfo* current = pending.front();
        pending.erase(pending.begin());
        for (const TypeInfo* iface : current->DeclaredInterfaces()) {
            if (std::find(result.begin(), result.end(), iface) == result.end()) {
                result.push_back(iface);
                pending.push_back(iface);
            }
        }
        if (const TypeInfo* base = current->Base()) {
            pending.push_back(base);
        }
    }
    return result;
}

std::vector<const TypeInfo*> TypeInfo::BaseChain() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* base = Base(); base != nullptr; base = base->Base()) {
        chain.push_back(base);
    }
    return chain;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because Add keeps a single TypeInfo per type index.
    if (&other == this) {
        return true;
    }
    for (const Parent& parent : m_parents) {
        const TypeInfo* info = TypeRegistry::Instance().Find(parent.index);
        if (info != nullptr && info->IsA(other)) {
            return true;
        }
    }
    return false;
}

void* TypeInfo::Upcast(void* instance, const TypeInfo& target) const {
    if (&target == this) {
        return instance;
    }
    for (const Parent& parent : m_parents) {
        const TypeInfo* info = TypeRegistry::Instance().Find(parent.index);
        if (info == nullptr) {
            continue;
        }
        // Each step converts from this type to a direct parent, as a base may lie at another
        // offset within the object. The instance must therefore really point to this type. Null
        // means that this branch does not reach the target, and the next parent is tried.
        if (void* cast = info->Upcast(parent.cast(instance), target)) {
            return cast;
        }
    }
    return nullptr;
}

std::shared_ptr<void> TypeInfo::Upcast(const std::shared_ptr<void>& instance, const TypeInfo& target) const {
    if (!instance) {
        return nullptr;
    }
    void* cast = Upcast(instance.get(), target);
    // The aliasing constructor shares ownership with the instance, so the whole object stays alive
    // while the result points at its base part.
    return cast != nullptr ? std::shared_ptr<void>(instance, cast) : nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    // Created on first use, so static initialisers in other source files can register regardless
    // of their order.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const TypeInfo* info : m_order) {
        if (info->Name() == name) {
            return info;
        }
    }
    // Runs only when no simple name matched; within each pass the class registered first wins.
    for (const TypeInfo* info : m_order) {
        if (info->FullName() == name) {
            return info;
        }
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index index) const {
    const auto it = m_types.find(index);
    return it != m_types.end() ? it->second.get() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& type) const {
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* info : m_order) {
        if (info->IsA(type)) {
            result.push_back(info);
        }
    }
    return result;
}

TypeInfo& TypeRegistry::Add(std::type_index index) {
    auto& slot = m_types[index];
    // Registering a type again returns the existing entry, so m_order gets no duplicates.
    if (!slot) {
        slot.reset(new TypeInfo(index));
        m_order.push_back(slot.get());
    }
    return *slot;
}

} // namespace engine
