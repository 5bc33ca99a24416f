#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Base of everything the engine creates and destroys: game objects and components.
/// Non-copyable; identity is the instance id and the lifetime token.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

    /// Unique for the life of the process; never reused.
    std::int64_t InstanceId() const { return m_instanceId; }

    /// Expires the moment the object is destroyed; tweens, timers and handles hold it to see that.
    std::weak_ptr<void> Lifetime() const { return m_lifetime; }
    /// True once the object has been destroyed (its lifetime has expired).
    bool IsDestroyed() const { return m_lifetime == nullptr; }

    /// Destroys the object at the end of the current frame; destroying a game object takes its
    /// children and components with it. Null and already destroyed objects are ignored.
    static void Destroy(Object* object);
    /// Destroys the object now. Prefer Destroy: memory is still kept until the frame ends,
    /// so the caller's own frame stays valid.
    static void DestroyImmediate(Object* object);

protected:
    /// Destruction entry points of the two concrete kinds.
    virtual void RequestDestroy() = 0;
    virtual void DestroyNow() = 0;
    void ExpireLifetime() { m_lifetime.reset(); }

private:
    std::int64_t m_instanceId;
    std::shared_ptr<void> m_lifetime;
};

} // namespace engine
