#pragma once

#include "engine/core/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class DiContainer;

/// How long a binding keeps what it creates.
enum class BindingScope {
    Transient, ///< a new object on every resolve
    Cached,    ///< one object for this binding
    Single,    ///< one object of the concrete type for the whole container, shared by its bindings
};

/// Who is asking for a dependency; conditional bindings match on it.
struct InjectContext {
    const std::type_info* consumer = nullptr;
};

/// Turns a pointer to the concrete object into a pointer to one contract (base or interface).
struct ContractCast {
    std::type_index contract;
    void* (*cast)(void*) = nullptr;
    /// Used when the types are only known to the type registry.
    const TypeInfo* from = nullptr;
    const TypeInfo* to = nullptr;

    void* Apply(void* concrete) const {
        return cast != nullptr ? cast(concrete) : from->Upcast(concrete, *to);
    }
};

template <typename C, typename Contract>
void* UpcastTo(void* concrete) {
    return static_cast<Contract*>(static_cast<C*>(concrete));
}

/// One bind statement: its contracts, id, how it makes its object and how long it keeps it.
struct BindingGroup {
    using Creator = std::function<std::shared_ptr<void>(DiContainer&, const InjectContext&)>;

    std::vector<ContractCast> contracts;
    std::string id;
    std::type_index concrete = typeid(void);
    Creator create;
    /// Runs the made object's inject method; kept apart so singles and cached objects are already
    /// available to what they inject (objects that inject each other resolve instead of cycling).
    std::function<void(DiContainer&, void*)> inject;
    BindingScope scope = BindingScope::Transient;
    /// The kept object (cached, single once made, or the bound instance), as the concrete type.
    std::shared_ptr<void> instance;
    bool fromInstance = false;
    bool nonLazy = false;
    /// Set while what the object is made from is not ready yet (a template still loading): a non-lazy
    /// binding is then made when it gets ready rather than when installing ends.
    bool waitsForSource = false;
    /// Contracts still in the container's index; an unbound group is not made non-lazily.
    std::size_t boundContracts = 0;
    /// Set while the object is being made, to report cycles instead of recursing.
    bool building = false;
    /// Conditional binding: only this consumer type (or types deriving from it) receives it.
    const std::type_info* whenInjectedInto = nullptr;
    /// Per contract: the decorated view of the kept object, so every consumer gets the same decorator.
    std::vector<std::shared_ptr<void>> decorated;

    bool KeepsInstance() const { return fromInstance || scope != BindingScope::Transient; }
};

} // namespace engine
