/*
 * Drives a component's life from a few flags. RefreshLifecycle compares the state the flags ask
 * for with the one last announced, and runs Awake, OnEnable or OnDisable to close the gap;
 * enabling and destroying both change a flag and then call it. Callbacks go through Guarded and
 * can destroy the component, which is why IsDestroyed is tested again after them. Name, tag and
 * transform belong to the game object and are forwarded to it.
 */
#include "engine/core/Component.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/DelayedCall.h"

namespace engine {
namespace {

const auto componentType = TypeRegistration<Component>("Component").FullName("Engine.Component");
const auto behaviourType =
    TypeRegistration<Behaviour>("Behaviour").FullName("Engine.Behaviour").Base<Component>();
const auto transformType =
    TypeRegistration<Transform>("Transform").FullName("Engine.Transform").Base<Component>();

} // namespace

Component::~Component() = default;

namespace {

/// Set by the default contact callbacks; contacts are delivered on the main thread only.
bool s_contactUnheard = false;

} // namespace

void Component::NoteContactUnheard() {
    s_contactUnheard = true;
}

// Reads and clears the mark in one step. Taken once before and once after a contact callback, it
// tells whether that callback reached a default.
bool Component::TakeContactUnheard() {
    return std::exchange(s_contactUnheard, false);
}

Transform& Component::GetTransform() const {
    return m_gameObject->GetTransform();
}

const std::string& Component::Name() const {
    return m_gameObject->Name();
}

void Component::SetName(std::string name) {
    m_gameObject->SetName(std::move(name));
}

const std::string& Component::Tag() const {
    return m_gameObject->Tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return m_gameObject->CompareTag(tag);
}

void Component::SetEnabledFlag(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    RefreshLifecycle();
}

void Component::RefreshLifecycle() {
    if (IsDestroyed()) {
        return;
    }
    // Awake does not depend on m_enabled: a disabled component on an active object wakes but gets
    // no OnEnable. The flag is set before the call, so a refresh nested inside Awake does not run
    // it again.
    if (!m_awoken && !m_destroying && m_gameObject->ActiveInHierarchy()) {
        m_awoken = true;
        Guarded("Awake", Name(), [this] { Awake(); });
        if (IsDestroyed()) {
            return;
        }
    }
    const bool wanted = m_awoken && !m_destroying && m_enabled && m_gameObject->ActiveInHierarchy();
    if (wanted == m_enabledState) {
        return;
    }
    // The state changes before the callback, so a callback that flips it again nests cleanly.
    m_enabledState = wanted;
    ObjectRegistry& registry = m_gameObject->Registry();
    if (wanted) {
        registry.Enlist(*this);
        Guarded("OnEnable", Name(), [this] { OnEnable(); });
    } else {
        // By the time OnDisable runs, the component has left the registry's list and its routines
        // have been told to stop.
        registry.Delist(*this);
        if (m_startedRoutines) {
            StopAllRoutines();
        }
        Guarded("OnDisable", Name(), [this] { OnDisable(); });
    }
}

void Component::RunDestroyCallbacks() {
    if (m_destroying || IsDestroyed()) {
        return;
    }
    // With this flag set the wanted state can only be false, so the refresh runs OnDisable if the
    // component was on, and can no longer run Awake.
    m_destroying = true;
    RefreshLifecycle();
    // The refresh returns early when the component was not in the enabled state, so routines it
    // started, for instance in Awake, are stopped here.
    if (m_startedRoutines) {
        StopAllRoutines();
    }
    if (m_awoken && !m_destroyCalled && !IsDestroyed()) {
        m_destroyCalled = true;
        Guarded("OnDestroy", Name(), [this] { OnDestroy(); });
    }
}

void Component::RequestDestroy() {
    if (dynamic_cast<Transform*>(this) != nullptr) {
        Log::Error("Destroy of the Transform of '" + Name() + "': destroy the game object instead");
        return;
    }
    m_gameObject->Registry().QueueDestroy(*this);
}

void Component::DestroyNow() {
    if (dynamic_cast<Transform*>(this) != nullptr) {
        Log::Error("DestroyImmediate of the Transform of '" + Name() + "': destroy the game object instead");
        return;
    }
    // The callbacks may themselves bring about the destruction, so the component is detached only
    // if it is not destroyed yet.
    RunDestroyCallbacks();
    if (!IsDestroyed()) {
        m_gameObject->Detach(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the flags and not m_enabledState, because that state is still false during Awake and
    // routines may be started there.
    const bool canRun = !m_destroying && !IsDestroyed() && m_enabled && m_gameObject->ActiveInHierarchy();
    Engine* engine = Engine::Current();
    if (!canRun || engine == nullptr) {
        Log::Warning("StartRoutine on '" + Name() + "': the component is inactive, disabled or destroyed");
        return {};
    }
    m_startedRoutines = true;
    return engine->Routines().Start(std::move(routine), RoutineOwner{Lifetime(), this, Name()});
}

void Component::StopRoutine(const RoutineHandle& routine) {
    routine.Stop();
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) {
        engine->Routines().StopAll(this);
    }
}

RoutineHandle Component::Invoke(std::function<void()> callback, float seconds, TimeKind kind) {
    return StartRoutine(DelayedCall(std::move(callback), seconds, kind));
}

} // namespace engine
