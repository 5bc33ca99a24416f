/*
 * Fills the eye movement timing from an asset's JSON or from code. Durations go through the asset
 * context, while curves use the scene's field reader.
 */
#include "techart/eyes/EyesMovementSettings.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldReadContext.h"
#include "engine/scene/FieldValue.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<EyesMovementSettings>("EyesMovementSettings").Base<engine::ConfigAsset>();

void EyesMovementSettings::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "startDuration", startDuration);
    context.ReadField(fields, "movementDuration", movementDuration);
    // Curves are written as scene fields write them.
    engine::FieldReadContext curves("EyesMovementSettings");
    // Pairs each key with the member it fills, so both curves share one reading path.
    for (const auto& [name, curve] :
         {std::pair{"startCurve", &startCurve}, std::pair{"movementCurve", &movementCurve}}) {
        // A curve that the asset leaves out keeps its current value, at first the straight line.
        if (fields.is_object() && fields.contains(name)) {
            // The name is pushed only around its own curve, so the reader's field path is back to
            // empty for the next one.
            curves.PushField(name);
            engine::ReadCurveValue(fields.at(name), *curve, curves);
            curves.PopField();
        }
    }
}

void EyesMovementSettings::SetDurations(float start, float movement) {
    startDuration = start;
    movementDuration = movement;
}

void EyesMovementSettings::SetCurves(engine::AnimationCurve start, engine::AnimationCurve movement) {
    startCurve = std::move(start);
    movementCurve = std::move(movement);
}

} // namespace techart
