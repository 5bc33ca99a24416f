#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/Disposable.h"
#include "ui/widgets/ButtonWidget.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
}

namespace framework {
class ModulesController;
class User;
} // namespace framework

namespace ui {
class UIManager;
}

namespace shop {

class ShopConfig;

/// The home panel's shop button. Its red point is lit while the weapon tab's pending album entry is
/// affordable; a tap hides the parent panel and opens the shop on its first tab, and closing the shop
/// shows that panel again.
class ShopButtonWidget : public ui::ButtonWidget, public engine::IInjectable {
public:
    /// The home panel's id, the default parent.
    static constexpr const char* kMenuPanelId = "d4876a922262b4097803be66e6f555fa";

    void InjectDependencies(engine::DiContainer& container) override;

    /// Shows the button and follows the coin balance with the red point until the next show or the
    /// widget's end.
    void ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) override;
    void OnClick() override;

    void UpdateRedPoint();
    void OnUserCoinsCountChanged(double coinsCount);
    /// The close action handed to the shop.
    void OnShopWindowClosed();

    const std::string& ParentPanelId() const { return m_parentPanelId; }
    void SetParentPanelId(std::string panelId) { m_parentPanelId = std::move(panelId); }

    engine::Handle<engine::RectTransform> m_redPointRectTransform;

protected:
    void OnDestroy() override;

private:
    bool m_showParentPanel = false;
    std::string m_parentPanelId = kMenuPanelId;
    engine::Disposable m_coinsSubscription;
    std::shared_ptr<ui::UIManager> m_uiManager;
    std::shared_ptr<framework::ModulesController> m_modulesController;
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<ShopConfig> m_shopConfig;
};

} // namespace shop
