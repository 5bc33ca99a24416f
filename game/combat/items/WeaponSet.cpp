/*
 * Registers the weapon set as a config asset, reads its hand-item references and writes them out
 * as text.
 */
#include "game/combat/items/WeaponSet.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<WeaponSet>("WeaponSet")
                       .FullName("Configs.WeaponSet")
                       .Base<engine::ConfigAsset>();

} // namespace

std::string WeaponSet::ToString() const {
    std::string text = "[WeaponSet HandItemAssetReferences=[";
    for (std::size_t i = 0; i < m_handItemAssetReferences.size(); ++i) {
        // The separator goes before each entry except the first, so an empty set gives "[WeaponSet
        // HandItemAssetReferences=[]]" with no stray comma.
        text += (i > 0 ? ", " : "") + m_handItemAssetReferences[i].ToString();
    }
    return text + "]]";
}

void WeaponSet::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_handItemAssetReferences", m_handItemAssetReferences);
}

} // namespace game
