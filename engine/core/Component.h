#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/time/TimeKind.h"

namespace engine {

class GameObject;
class Transform;
class ObjectRegistry;
class Collider;
struct Collision;

/// Something attached to a game object. Game code derives from it (usually through Behaviour)
/// and overrides the lifecycle methods it needs:
///  - Awake once, when the component exists on an object that is active in the hierarchy;
///  - OnEnable / OnDisable whenever active-in-hierarchy-and-enabled turns on / off;
///  - Start once, before the first FixedUpdate, Update or LateUpdate it gets (the same frame
///    when added before the update phase, else the next one);
///  - FixedUpdate per fixed step, Update and LateUpdate per frame, while active and enabled;
///  - OnDestroy once when destroyed, if it was ever awake.
/// Routines started on a component stop when it is disabled or destroyed.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    /// The game object's name; renaming a component renames its object.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    /// True while the game object is active in the hierarchy and the component is enabled.
    bool IsActiveAndEnabled() const { return m_enabledState; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// Runs the routine at once up to its first wait, then on the frame loop while this
    /// component is active and enabled. Refused (logged, empty handle) while it is not.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();
    /// Calls back after the given seconds (scaled or real), on the routine machinery: cancelled
    /// like a routine when the component is disabled or destroyed, or through the handle.
    RoutineHandle Invoke(std::function<void()> callback, float seconds, TimeKind kind = TimeKind::Scaled);

    /// Contact callbacks, raised by the physics world for the objects it simulates. An override should not
    /// call these defaults: reaching one tells the physics that this component does not hear that kind of
    /// contact, and reports nobody on the object hears stop until the object's components change.
    virtual void OnCollisionEnter(const Collision&) { NoteContactUnheard(); }
    virtual void OnCollisionStay(const Collision&) { NoteContactUnheard(); }
    virtual void OnCollisionExit(const Collision&) { NoteContactUnheard(); }
    virtual void OnTriggerEnter(Collider&) { NoteContactUnheard(); }
    virtual void OnTriggerStay(Collider&) { NoteContactUnheard(); }
    virtual void OnTriggerExit(Collider&) { NoteContactUnheard(); }
    /// Whether a default contact callback ran since the last call; clears the mark (main thread only).
    static bool TakeContactUnheard();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Behaviour's enabled flag lives here so the loop can read it without a virtual call.
    bool EnabledFlag() const { return m_enabled; }
    void SetEnabledFlag(bool enabled);

    void RequestDestroy() override;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class ObjectRegistry;

    static void NoteContactUnheard();
    /// Brings Awake and the enabled state in line with the object's and component's flags.
    void RefreshLifecycle();
    /// Disables and runs OnDestroy as part of destruction; the object frees the memory.
    void RunDestroyCallbacks();
    void ExpireAsPartOfObject() { ExpireLifetime(); }

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledState = false;
    bool m_destroying = false;
    bool m_destroyCalled = false;
    bool m_startedRoutines = false;
    bool m_queuedForStart = false;
    /// Index in the registry's list of started, enabled components; -1 when not in it.
    int m_activeSlot = -1;
};

} // namespace engine

// The lookup templates need Transform and GameObject; whichever of the three headers comes first,
// all of them end up whole.
#include "engine/core/Transform.h"
