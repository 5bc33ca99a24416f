/*
 * Passes remote texts to the asset's fields and lists their current values, leaving the work on
 * the slots to RemoteConfigExtensions.
 */
#include "framework/remote/RemoteConfig.h"

#include "engine/core/TypeRegistry.h"
#include "framework/remote/RemoteConfigExtensions.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<RemoteConfig>("RemoteConfig")
                              .FullName("Quarn.Core.RemoteConfigs.RemoteConfig")
                              .Base<engine::ConfigAsset>();
} // namespace

void RemoteConfig::SetJsonToConfig(const std::string& fieldName, std::string_view value) {
    RemoteConfigExtensions::SetJson(*this, fieldName, value);
}

std::string RemoteConfig::GetConfigJson() {
    std::string text;
    for (const auto& [key, json] : RemoteConfigExtensions::GetRemappedData(*this)) {
        // A key Speed holding 1.5 gives "Speed - 1.5 ", with a space before the line break.
        text += key + " - " + json + " \n";
    }
    return text;
}

} // namespace framework
