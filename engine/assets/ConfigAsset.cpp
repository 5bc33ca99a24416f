/*
 * Registers the config base class under Asset and gives it a Read that ignores its input.
 */
#include "engine/assets/ConfigAsset.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

static const TypeRegistration<ConfigAsset> s_configAssetRegistration =
    TypeRegistration<ConfigAsset>("ConfigAsset").Base<Asset>();

void ConfigAsset::Read(const nlohmann::json&, AssetReadContext&) {}

} // namespace engine
