/*
 * Plays the chest's opening as one sequence that also carries the caller's completion callback.
 * The sequence is the only state kept between calls: it tells whether the chest is opening, and it
 * is killed both on a new kick and on destruction.
 */
#include "game/levels/bonus/BonusChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<BonusChest>("BonusChest").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<BonusChest>("BonusChest")
                         .Field("m_particleSystem", &BonusChest::m_particleSystem)
                         .Field("m_openDuration", &BonusChest::m_openDuration)
                         .Field("m_chestCap", &BonusChest::m_chestCap)
                         .Field("m_openToAngle", &BonusChest::m_openToAngle)
                         .Field("m_shakeDuration", &BonusChest::m_shakeDuration)
                         .Field("m_shakeForce", &BonusChest::m_shakeForce)
                         .Field("m_shakeCount", &BonusChest::m_shakeCount);

} // namespace

void BonusChest::PlayKickAnimation(std::function<void()> onComplete) {
    if (engine::ParticleSystem* particles = m_particleSystem.Get()) {
        particles->Play();
    }
    // A kick still running is stopped first, so that two sequences don't write the chest's angles
    // at once.
    m_sequence.Kill();
    engine::Transform* chest = &GetTransform();
    engine::ShakeTween::Settings shake;
    shake.strength = glm::vec3(m_shakeForce);
    shake.vibrato = m_shakeCount;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    m_sequence = engine::Sequence::Create();
    m_sequence.Append(engine::Tween::Shake(
        [chest] { return chest->LocalEulerAngles(); },
        [chest](const glm::vec3& angles) { chest->SetLocalEulerAngles(angles); }, m_shakeDuration, shake));
    // Inserted at time 0 instead of appended, so the lid turns while the chest shakes: with the
    // default durations it is open at 0.5 s and the shake goes on to 1 s. Without a cap the chest
    // just shakes.
    if (engine::Transform* lid = m_chestCap.Get()) {
        m_sequence.Insert(
            0.0f, engine::Tween::To([lid] { return lid->LocalRotation(); },
                                    [lid](const glm::quat& rotation) { lid->SetLocalRotation(rotation); },
                                    engine::Euler(m_openToAngle, 0.0f, 0.0f), m_openDuration));
    }
    m_sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    // The tweens hold raw transform pointers, so the sequence is tied to this object's lifetime.
    m_sequence.SetTarget(Lifetime());
}

void BonusChest::OnDestroy() {
    m_sequence.Kill();
}

} // namespace game
