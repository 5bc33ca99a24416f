/*
 * Registers the asset base class under the type name "Asset".
 */
#include "engine/assets/Asset.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

static const TypeRegistration<Asset> s_assetRegistration = TypeRegistration<Asset>("Asset");

} // namespace engine
