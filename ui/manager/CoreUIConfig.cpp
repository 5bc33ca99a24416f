/*
 * Reads the notification life time from the asset's JSON fields, keeping the value already held
 * unless a valid one is given.
 */
#include "ui/manager/CoreUIConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<CoreUIConfig>("CoreUIConfig").Base<engine::ConfigAsset>();
} // namespace

void CoreUIConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    float lifeTime = NotificationLifeTimeSeconds;
    if (context.ReadField(fields, "NotificationLifeTimeSeconds", lifeTime)) {
        // A value of 0 or -1 is reported against the field and leaves the life time unchanged.
        if (lifeTime > 0.0f) {
            NotificationLifeTimeSeconds = lifeTime;
        } else {
            context.FieldError("NotificationLifeTimeSeconds", "must be above 0");
        }
    }
}

} // namespace ui
