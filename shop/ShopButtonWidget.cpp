/*
 * Connects the shop button to the coin balance, its parent panel and the shop module. Showing the
 * widget refreshes the red point and subscribes to the balance, and each change then repeats the
 * same check. A click hides the parent panel if it is showing and passes the shop a close action
 * that brings it back. The injected services may be null, so each use is guarded.
 */
#include "shop/ShopButtonWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/ModulesController.h"
#include "framework/profile/User.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/loop/MenuPanelData.h"
#include "shop/ShopModule.h"
#include "shop/configs/ShopConfig.h"
#include "ui/manager/UIManager.h"

namespace shop {
namespace {

const auto kType = engine::TypeRegistration<ShopButtonWidget>("ShopButtonWidget")
                       .Base<ui::ButtonWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<ShopButtonWidget>().Field(
    "m_redPointRectTransform", &ShopButtonWidget::m_redPointRectTransform);

/// The weapon-set tab, whose pending album entry the red point tells about.
constexpr int kWeaponTabIndex = 0;

} // namespace

void ShopButtonWidget::InjectDependencies(engine::DiContainer& container) {
    m_uiManager = container.TryResolve<ui::UIManager>();
    m_modulesController = container.TryResolve<framework::ModulesController>();
    m_user = container.TryResolve<framework::User>();
    m_shopConfig = container.TryResolve<ShopConfig>();
}

void ShopButtonWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) {
    ButtonWidget::ShowWidget(std::move(widgetData), immediate);
    // Refreshed directly, so the point is right on show whether or not subscribing reports the
    // current balance.
    UpdateRedPoint();
    // One subscription per show, ended with the widget: a later balance change never reaches a widget
    // that is gone.
    m_coinsSubscription.Dispose();
    if (m_user != nullptr) {
        m_coinsSubscription = m_user->CoinsCountReactive().Subscribe(
            [this](const double& coins) { OnUserCoinsCountChanged(coins); });
    }
}

void ShopButtonWidget::OnDestroy() {
    // The subscription's callback captures a raw this, so it is ended before the base class tears
    // the widget down.
    m_coinsSubscription.Dispose();
    ButtonWidget::OnDestroy();
}

void ShopButtonWidget::OnUserCoinsCountChanged(double) {
    UpdateRedPoint();
}

// Lights the point only if the whole chain holds: a picker, an album on the weapon tab, a pending
// entry with a shop item, and a profile that can pay. A price equal to the balance counts: at a
// price of 300, 300 coins light it and 299 do not.
void ShopButtonWidget::UpdateRedPoint() {
    engine::RectTransform* redPoint = m_redPointRectTransform.Get();
    if (redPoint == nullptr) {
        return;
    }
    const game::AlbumItemConfig* pending = nullptr;
    if (m_shopConfig != nullptr && m_shopConfig->NextAlbumItemConfig() != nullptr) {
        // A missing tab, or one that is not an album, makes the cast give null, which leaves
        // nothing pending and turns the point off.
        const auto album =
            std::dynamic_pointer_cast<game::AlbumItemsConfig>(m_shopConfig->GetTabConfig(kWeaponTabIndex));
        pending = album != nullptr ? m_shopConfig->NextAlbumItemConfig()->GetNextAlbumItem(*album) : nullptr;
    }
    const bool affordable = pending != nullptr && pending->ShopItemConfig() != nullptr && m_user != nullptr &&
                            pending->ShopItemConfig()->Price <= m_user->CoinsCount();
    redPoint->GetGameObject().SetActive(affordable);
}

void ShopButtonWidget::OnClick() {
    if (!IsInteractable()) {
        return;
    }
    ButtonWidget::OnClick();
    if (m_uiManager != nullptr && m_uiManager->IsShow(m_parentPanelId)) {
        m_showParentPanel = true;
        m_uiManager->HidePanel(m_parentPanelId);
    }
    if (m_modulesController != nullptr) {
        auto args = std::make_shared<ShopModule::ShowArgs>();
        args->StartTab = 0;
        // The close action may run after this widget is gone, so it captures a handle and tests it
        // instead of holding a raw pointer.
        const engine::Handle<ShopButtonWidget> self(this);
        // Added before the module is asked to show, because ShopModule adds its own hiding handler
        // to this event in OnShow.
        args->OnShopWindowClosed.Add([self] {
            if (self) {
                self->OnShopWindowClosed();
            }
        });
        m_modulesController->TryShowModule("ShopModule", args);
    }
}

void ShopButtonWidget::OnShopWindowClosed() {
    if (m_showParentPanel && m_uiManager != nullptr) {
        m_uiManager->ShowPanel(m_parentPanelId, std::make_shared<game::MenuPanelData>());
    }
}

} // namespace shop
