/*
 * Passes the level on to the camera states and forwards named triggers to the animator that
 * switches between them. Neither path needs the other, but a state knows its level only after Init
 * has run.
 */
#include "game/cameras/CameraStatesManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "game/cameras/BaseCameraState.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<CameraStatesManager>("CameraStatesManager").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<CameraStatesManager>("CameraStatesManager")
                         .Field("m_cameraStatesAnimator", &CameraStatesManager::m_cameraStatesAnimator)
                         .Field("m_cameraStates", &CameraStatesManager::m_cameraStates);

} // namespace

void CameraStatesManager::Init(AbstractCustomLevelInfo& level) {
    for (const engine::Handle<BaseCameraState>& state : m_cameraStates) {
        // An entry whose handle gives no state is skipped, and the remaining states still get the
        // level.
        if (BaseCameraState* cameraState = state.Get()) {
            cameraState->Init(level);
        }
    }
}

void CameraStatesManager::SetAnimatorTrigger(const std::string& name) {
    engine::Animator* animator = m_cameraStatesAnimator.Get();
    // Without an animator the trigger is logged and dropped, not queued, so the caller has to send
    // it again once one is set.
    if (animator == nullptr) {
        engine::Log::Error("ERROR: CameraStatesManager: SetAnimatorTrigger: '" + GetGameObject().Name() +
                           "' has no camera-state animator; the trigger '" + name + "' is lost");
        return;
    }
    animator->SetTrigger(name);
}

} // namespace game
