/*
 * Registers the three placement values of a final target with the engine's field registration,
 * each under a string spelled exactly like its member.
 */
#include "ui/objects/SettingUITargetReference.h"

#include "engine/scene/FieldRegistration.h"

namespace ui {

namespace {
const auto kFields = engine::FieldRegistration<SettingUITargetReference>("SettingUITargetReference")
                         .Field("Posiiton", &SettingUITargetReference::Posiiton)
                         .Field("Rotation", &SettingUITargetReference::Rotation)
                         .Field("ScaleFactor", &SettingUITargetReference::ScaleFactor);
} // namespace

} // namespace ui
