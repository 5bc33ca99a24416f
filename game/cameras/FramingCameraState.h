#pragma once

#include "engine/core/Handle.h"
#include "game/cameras/BaseCameraState.h"

#include <cstddef>

namespace game {

/// A camera state that frames the player and the level's second targets (the enemies, or the player's end
/// point) in one weighted target group.
class FramingCameraState : public BaseCameraState {
public:
    engine::TargetGroup* TargetGroup() const { return m_targetGroup.Get(); }

    engine::Handle<engine::TargetGroup> m_targetGroup;
    float m_playerWeight = 0.8f;
    float m_playerRadius = 1.0f;
    float m_enemyWeight = 0.2f;
    float m_enemyRadius = 5.0f;

protected:
    /// The player and the second targets from index first on, at most count of them.
    void FrameLevel(std::size_t first, std::size_t count);
    void JoinSecondTarget(std::size_t index);
};

/// Frames the player with every second target while the home panel shows; the dead leave the group.
class MenuCameraState : public FramingCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;

protected:
    void SubscribeSignals() override;
};

/// Frames the player with the first second target while the player runs.
class RunAnimationCameraState : public FramingCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;
};

} // namespace game
