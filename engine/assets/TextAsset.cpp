/*
 * Registers the text asset type under Asset during static initialisation.
 */
#include "engine/assets/TextAsset.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

static const TypeRegistration<TextAsset> s_textAssetRegistration =
    TypeRegistration<TextAsset>("TextAsset").Base<Asset>();

} // namespace engine
