#pragma once

namespace engine {

/// Makes one instance the current one of its kind (the engine's tween manager, its
/// reactive scheduler) while the scope lives, and restores the previous one after.
/// Game code reaches the service through Get() instead of passing it around.
template <typename T>
class CurrentScope {
public:
    explicit CurrentScope(T& instance) : m_instance(&instance), m_previous(Slot()) { Slot() = &instance; }
    ~CurrentScope() {
        if (Slot() == m_instance) {
            Slot() = m_previous;
        }
    }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

    /// The current instance, or null when no scope is open.
    static T* Get() { return Slot(); }

private:
    static T*& Slot() {
        static T* current = nullptr;
        return current;
    }

    T* m_instance;
    T* m_previous;
};

} // namespace engine
