#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/ConfigAsset.h"

#include <string>
#include <vector>

namespace game {

/// One weapon set: the hand-item templates a fighter holds, in anchor order (the i-th weapon goes to the
/// i-th weapon anchor, the i-th shield to the i-th shield anchor).
class WeaponSet : public engine::ConfigAsset {
public:
    const std::vector<engine::AssetReference>& HandItemAssetReferences() const {
        return m_handItemAssetReferences;
    }
    void SetHandItemAssetReferences(std::vector<engine::AssetReference> references) {
        m_handItemAssetReferences = std::move(references);
    }

    /// "[WeaponSet HandItemAssetReferences=[[key], [key]]]".
    std::string ToString() const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::vector<engine::AssetReference> m_handItemAssetReferences;
};

} // namespace game
