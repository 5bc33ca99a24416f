#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

/// Methods of components that can be called by name: animation events and the
/// platform side's answers arrive this way. A class registers its methods once;
/// subclasses inherit them through the type registry's base chain.
///   static const bool kMessages = MessageTable::Register<TransactPanel>("AnimatorOpenAnimationFinished",
///                                                                        &TransactPanel::AnimatorOpenAnimationFinished);
class MessageTable {
public:
    using Handler = std::function<void(Component&, const std::string& argument)>;

    template <typename T>
    static bool Register(std::string method, void (T::*function)()) {
        return Add(typeid(T), std::move(method),
                   [function](Component& c, const std::string&) { (static_cast<T&>(c).*function)(); });
    }

    template <typename T>
    static bool Register(std::string method, void (T::*function)(const std::string&)) {
        return Add(typeid(T), std::move(method), [function](Component& c, const std::string& argument) {
            (static_cast<T&>(c).*function)(argument);
        });
    }

    /// The handler a component's class (or one of its registered bases) has for the method, or null.
    static const Handler* Find(const Component& component, std::string_view method);

private:
    static bool Add(std::type_index type, std::string method, Handler handler);
};

/// Calls the named method on every component of the object that has it, in component
/// order, each inside a guard. Returns how many were called; none is logged as a warning
/// when `requireReceiver` is set.
int SendMessage(GameObject& object, std::string_view method, const std::string& argument = {},
                bool requireReceiver = false);

} // namespace engine
