#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/IInjectable.h"
#include "game/combat/items/ShopItemsConfigBase.h"
#include "shop/configs/NextAlbumItemConfig.h"

#include <memory>
#include <vector>

namespace shop {

/// The shop's tabs in display order and the picker of the next album entry.
class ShopConfig : public engine::ConfigAsset, public engine::IInjectable {
public:
    float RandomSpeed() const { return m_randomSpeed; }
    int RandomLoop() const { return m_randomLoop; }
    const std::shared_ptr<shop::NextAlbumItemConfig>& NextAlbumItemConfig() const {
        return m_nextAlbumItemConfig;
    }
    int TabsCount() const { return static_cast<int>(m_tabs.size()); }
    /// The tab, or none outside [0, TabsCount).
    std::shared_ptr<game::ShopItemsConfigBase> GetTabConfig(int index) const;

    void SetNextAlbumItemConfig(std::shared_ptr<shop::NextAlbumItemConfig> picker) {
        m_nextAlbumItemConfig = std::move(picker);
    }
    void SetTabs(std::vector<std::shared_ptr<game::ShopItemsConfigBase>> tabs) { m_tabs = std::move(tabs); }

    /// Injects the picker for injection, so it gets the profile and the data models.
    void InjectDependencies(engine::DiContainer& container) override;
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    float m_randomSpeed = 0.25f;
    int m_randomLoop = 5;
    std::shared_ptr<shop::NextAlbumItemConfig> m_nextAlbumItemConfig;
    std::vector<std::shared_ptr<game::ShopItemsConfigBase>> m_tabs;
};

} // namespace shop
