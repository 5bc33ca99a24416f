#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class AbstractCustomLevelInfo;
class BaseCameraState;

/// The camera states of one level template: an animator whose states show one virtual camera each, moved
/// by the level objects' triggers ("enemy_pose", "user_pose", "run_animation", "run_pose",
/// "weapon_collision", "result", "bonus_state", "catapult_aim", "fly_to_final_target", "final_target",
/// "final_lose").
class CameraStatesManager : public engine::Behaviour {
public:
    /// Gives every state the level, in array order, once the level placed its persons.
    void Init(AbstractCustomLevelInfo& level);
    void SetAnimatorTrigger(const std::string& name);

    engine::Handle<engine::Animator> m_cameraStatesAnimator;
    std::vector<engine::Handle<BaseCameraState>> m_cameraStates;
};

} // namespace game
