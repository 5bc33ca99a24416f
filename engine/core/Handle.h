#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A weak reference to an engine object that reads as null once the object is destroyed.
/// Cheap to copy; never keeps the object alive.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object) {
        if (object != nullptr) {
            m_lifetime = static_cast<const Object*>(object)->Lifetime();
        }
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    /// The object, or null when it was never set or has been destroyed.
    T* Get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_lifetime;
};

} // namespace engine
