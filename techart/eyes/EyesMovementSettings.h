#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/math/AnimationCurve.h"

namespace techart {

/// Timing of eye movements: how long the blend weight takes to fade in or out, and how long a change of
/// focus takes, each eased by its curve over 0..1. The curves run straight from 0 to 1 unless set.
class EyesMovementSettings : public engine::ConfigAsset {
public:
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    float StartDuration() const { return startDuration; }
    float MovementDuration() const { return movementDuration; }
    float EvaluateStart(float t) const { return startCurve.Evaluate(t); }
    float EvaluateMovement(float t) const { return movementCurve.Evaluate(t); }

    void SetDurations(float start, float movement);
    void SetCurves(engine::AnimationCurve start, engine::AnimationCurve movement);

private:
    float startDuration = 0.5f;
    engine::AnimationCurve startCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float movementDuration = 0.3f;
    engine::AnimationCurve movementCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace techart
