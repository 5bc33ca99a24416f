/*
 * Registers the size answer during static initialisation, so AssetObject can wrap and view it.
 */
#include "engine/assets/AssetDownloadSize.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto downloadSizeType =
    TypeRegistration<AssetDownloadSize>("AssetDownloadSize").FullName("Engine.AssetDownloadSize");

} // namespace
} // namespace engine
