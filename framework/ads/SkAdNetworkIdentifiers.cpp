/*
 * Fills the identifier list from the asset's JSON, without checking the strings for form or
 * duplicates.
 */
#include "framework/ads/SkAdNetworkIdentifiers.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<SkAdNetworkIdentifiers>("SkAdNetworkIdentifiers")
                              .FullName("Quarn.Core.Ads.SkAdNetworkIdentifiers")
                              .Base<engine::ConfigAsset>();
} // namespace

void SkAdNetworkIdentifiers::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    // The key carries the member's m_ prefix and has to match the asset data exactly.
    context.ReadField(fields, "m_skAdNetworkIdentifiers", m_skAdNetworkIdentifiers);
}

} // namespace framework
