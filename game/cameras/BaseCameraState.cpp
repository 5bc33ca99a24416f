/*
 * Ties one virtual camera to the level, the renderer and the gameplay signals. Injection supplies
 * the signal bus and lets a derived state subscribe, and destruction drops those subscriptions.
 * Enabling and disabling add and remove only the listener for the camera going live, so signals
 * still arrive while the state is disabled. Init supplies the level from which the player's
 * transform is read.
 */
#include "game/cameras/BaseCameraState.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/FieldRegistration.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameSignals.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<BaseCameraState>("BaseCameraState")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<BaseCameraState>("BaseCameraState")
                         .Field("m_virtualCamera", &BaseCameraState::m_virtualCamera)
                         .Field("m_shadowDistance", &BaseCameraState::m_shadowDistance);

} // namespace

void BaseCameraState::InjectDependencies(engine::DiContainer& container) {
    // Guards against subscribing twice when injection runs again; if no bus was found, a later
    // injection can still try. The bus is stored before SubscribeSignals because the ListenTo
    // methods use it without a check.
    if (m_signalBus == nullptr) {
        m_signalBus = container.TryResolve<engine::SignalBus>();
        if (m_signalBus != nullptr) {
            SubscribeSignals();
        }
    }
}

void BaseCameraState::ListenToKills(std::function<void(PersonBase&)> handler) {
    m_signalSubscriptions.push_back(m_signalBus->Subscribe<PersonKilledSignal>(
        GameSignals::PersonKilled, [handler = std::move(handler)](const PersonKilledSignal& person) {
            // The signal may carry no person; handlers take a reference, so such a signal is
            // dropped here.
            if (person != nullptr) {
                handler(*person);
            }
        }));
}

void BaseCameraState::ListenToReview(std::function<void()> handler) {
    m_signalSubscriptions.push_back(
        m_signalBus->Subscribe<ReviewSignal>(GameSignals::OnReview, std::move(handler)));
}

// Handlers may refer to this state, so they must leave the bus before it goes. The shared pointer
// keeps the bus alive until then.
void BaseCameraState::OnDestroy() {
    if (m_signalBus != nullptr) {
        for (const engine::SignalSubscription subscription : m_signalSubscriptions) {
            m_signalBus->TryUnsubscribe(subscription);
        }
    }
    m_signalSubscriptions.clear();
}

void BaseCameraState::Init(AbstractCustomLevelInfo& level) {
    m_abstractCustomLevelInfo = &level;
}

void BaseCameraState::OnCameraLive() {
    if (engine::Engine* running = engine::Engine::Current()) {
        // This writes the renderer's shared settings, and nothing here restores the earlier
        // distance; it holds until something else sets it.
        running->System<engine::RenderSystem>().Settings().shadowDistance = m_shadowDistance;
    }
}

void BaseCameraState::OnEnable() {
    // An id of 0 means no listener, so enabling twice does not add a second one. The callback
    // captures this and has to be removed in OnDisable.
    if (engine::VirtualCamera* camera = m_virtualCamera.Get(); camera != nullptr && m_liveListener == 0) {
        m_liveListener = camera->WentLive.Add([this](engine::VirtualCameraBase*) { OnCameraLive(); });
    }
}

void BaseCameraState::OnDisable() {
    if (engine::VirtualCamera* camera = m_virtualCamera.Get(); camera != nullptr && m_liveListener != 0) {
        camera->WentLive.Remove(m_liveListener);
    }
    // Cleared even when the camera is already gone, otherwise the next OnEnable would not listen
    // again.
    m_liveListener = 0;
}

void BaseCameraState::Join(engine::TargetGroup* group, engine::Transform* member, float weight,
                           float radius) {
    if (group != nullptr && member != nullptr) {
        group->AddMember(*member, weight, radius);
    }
}

void BaseCameraState::Leave(engine::TargetGroup* group, engine::Transform* member) {
    if (group != nullptr && member != nullptr) {
        group->RemoveMember(*member);
    }
}

// A null target is passed on to the camera as well; only a missing camera is skipped.
void BaseCameraState::Aim(engine::Transform* target) const {
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) {
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
}

// Gives null when there is no level, which Join and Leave accept as a member.
engine::Transform* BaseCameraState::PlayerTransform() const {
    const AbstractCustomLevelInfo* level = m_abstractCustomLevelInfo.Get();
    return level != nullptr ? level->PlayerTransform() : nullptr;
}

} // namespace game
