/*
 * Lets code call a component's method by its name. MessageTable::Add files handlers under
 * component type and method name; SendMessage looks one up for each component of an object, trying
 * the component's exact type and then its registered bases, and runs it under Guarded.
 */
#include "engine/core/Messages.h"

#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using MethodMap = std::map<std::string, MessageTable::Handler, std::less<>>;

std::unordered_map<std::type_index, MethodMap>& Tables() {
    // Built on first use, so Add also works when called during static initialisation.
    static std::unordered_map<std::type_index, MethodMap> tables;
    return tables;
}

const MessageTable::Handler* FindIn(std::type_index type, std::string_view method) {
    const auto table = Tables().find(type);
    if (table == Tables().end()) {
        return nullptr;
    }
    const auto handler = table->second.find(method);
    return handler != table->second.end() ? &handler->second : nullptr;
}

} // namespace

bool MessageTable::Add(std::type_index type, std::string method, Handler handler) {
    // Adding the same type and method again replaces the earlier handler.
    Tables()[type][std::move(method)] = std::move(handler);
    return true;
}

const MessageTable::Handler* MessageTable::Find(const Component& component, std::string_view method) {
    // Component is polymorphic, so typeid yields the dynamic type. Looking it up directly also
    // serves types that have handlers but no TypeRegistry entry.
    const std::type_index exact = typeid(component);
    if (const Handler* handler = FindIn(exact, method)) {
        return handler;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(exact);
    // Walks from derived to base, so the nearest type's handler wins and hides those of its bases.
    for (; type != nullptr; type = type->Base()) {
        if (const Handler* handler = FindIn(type->Index(), method)) {
            return handler;
        }
    }
    return nullptr;
}

int SendMessage(GameObject& object, std::string_view method, const std::string& argument,
                bool requireReceiver) {
    int called = 0;
    // Handlers may add or remove components, so walk a snapshot by handle.
    std::vector<Handle<Component>> components;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        components.emplace_back(&object.ComponentAt(i));
    }
    for (const Handle<Component>& component : components) {
        if (!component) {
            continue;
        }
        if (const MessageTable::Handler* handler = MessageTable::Find(*component, method)) {
            // Counted before the call, so a handler that throws still counts as a receiver and
            // does not cause the warning below.
            ++called;
            Guarded("SendMessage " + std::string(method), object.Name(),
                    [&] { (*handler)(*component, argument); });
        }
    }
    if (called == 0 && requireReceiver) {
        Log::Warning("SendMessage: no component of '" + object.Name() + "' has a method '" +
                     std::string(method) + "'");
    }
    return called;
}

} // namespace engine
