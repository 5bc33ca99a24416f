#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

/// The chest at the end of a bonus track: kicked, it bursts its particles, shakes and throws its lid
/// open.
class BonusChest : public engine::Behaviour {
public:
    /// The particles, a fading rotation shake with the lid opening from its start; onComplete at the end.
    void PlayKickAnimation(std::function<void()> onComplete);
    bool IsOpening() const { return m_sequence.IsActive(); }

    engine::Handle<engine::ParticleSystem> m_particleSystem;
    float m_openDuration = 0.5f;
    engine::Handle<engine::Transform> m_chestCap;
    float m_openToAngle = -100.0f;
    float m_shakeDuration = 1.0f;
    float m_shakeForce = 40.0f;
    int m_shakeCount = 10;

protected:
    void OnDestroy() override;

private:
    engine::Sequence m_sequence;
};

} // namespace game
