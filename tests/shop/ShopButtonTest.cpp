/*
 * Checks a ShopButtonWidget over a one-entry album: its red point against the coin balance, and
 * how it hides and reopens the home panel. The constructor fills the shop config first, then
 * registers the panel template and installs the container, then builds the widget by hand and
 * injects it. Tests change the shared User or call the widget's methods directly, and step frames
 * before asking the panel manager what is shown.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/loop/MenuPanelData.h"
#include "shop/ShopButtonWidget.h"
#include "shop/configs/OrderedRandomNextAlbumItemConfig.h"
#include "shop/configs/ShopConfig.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/ui/PanelFixture.h"
#include "ui/panels/UiPanel.h"

#include <gtest/gtest.h>

namespace shop {
namespace {

/// The home panel as the button sees it: a panel of the menu's data.
class MenuProbe : public ui::UiPanel<game::MenuPanelData> {};
// The panel template names its component by this string, so it must stay equal to the one given to
// PanelRoot.
const auto kMenuProbe = engine::TypeRegistration<MenuProbe>("MenuProbe").Base<ui::UIPanel>();

class ShopButtonTest : public ui::testing::PanelFixture, public testing::ShopFixture {
protected:
    ShopButtonTest() {
        auto album = std::make_shared<game::AlbumItemsConfig>();
        // One set at 300 coins with open index 0, so the album is used up once "axes" is owned.
        album->SetAlbumItemConfigs({{testing::Entry<game::WeaponSetShopItemConfig>("axes", 300), 0}});
        m_shopConfig->SetTabs({album});
        m_shopConfig->SetNextAlbumItemConfig(std::make_shared<OrderedRandomNextAlbumItemConfig>());
        AddTemplate(ShopButtonWidget::kMenuPanelId, PanelRoot("MenuProbe"));
        // The config and template must be ready by now, because BindMore injects the config.
        // Virtual calls made from this constructor body already reach the BindMore below.
        Install();

        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("ShopButton");
        auto* button = object->AddComponent<engine::Button>();
        m_redPoint = engine::GameObject::Create<engine::RectTransform>("RedPoint", &object->GetTransform());
        m_widget = object->AddComponent<ShopButtonWidget>();
        // The widget is assembled in code, so the references a template would fill are set here,
        // before injection and the first ShowWidget.
        m_widget->m_button = button;
        m_widget->m_redPointRectTransform = m_redPoint->GetComponent<engine::RectTransform>();
        m_widget->InjectDependencies(*m_container);
    }
    void BindMore(engine::DiContainer& container) override {
        container.Bind<framework::User>().FromInstance(User());
        container.Bind<ShopConfig>().FromInstance(m_shopConfig);
        m_shopConfig->InjectDependencies(container);
    }
    bool RedPoint() const { return m_redPoint->ActiveSelf(); }

    std::shared_ptr<ShopConfig> m_shopConfig = std::make_shared<ShopConfig>();
    engine::GameObject* m_redPoint = nullptr;
    ShopButtonWidget* m_widget = nullptr;
};

TEST_F(ShopButtonTest, TheRedPointFollowsWhetherThePendingSetIsAffordable) {
    User()->SetCoinsCount(300);
    m_widget->ShowWidget(nullptr, false);
    EXPECT_TRUE(RedPoint());
    // The price is 300, so 300 is enough and 299 is one coin short.
    User()->SetCoinsCount(299);
    EXPECT_FALSE(RedPoint()) << "a balance change alone refreshes it";
    User()->SetCoinsCount(5000);
    User()->AddItem(testing::Entry<game::WeaponSetShopItemConfig>("axes")->GetRewardItem(), false, false);
    // The item was added after the last balance change. Moving from 5000 to 5001 gives the widget
    // another change to react to, with plenty of coins but no set left to buy.
    User()->SetCoinsCount(5001);
    EXPECT_FALSE(RedPoint()) << "nothing left in the album";
}

TEST_F(ShopButtonTest, ACoinChangeAfterTheButtonIsGoneDoesNothing) {
    // Shown twice, so a listener left behind by either show would run at the coin change below.
    m_widget->ShowWidget(nullptr, false);
    m_widget->ShowWidget(nullptr, false);
    engine::Object::Destroy(&m_widget->GetGameObject());
    // The frame lets the destruction take effect before the balance changes.
    Frames(1);
    User()->SetCoinsCount(300);
    SUCCEED();
}

TEST_F(ShopButtonTest, ATapHidesTheShownHomePanelAndClosingTheShopShowsItAgain) {
    // Opened with true, so the false expected at the end shows that the reopened panel got new
    // data and not this object.
    m_manager->ShowPanel(ShopButtonWidget::kMenuPanelId, std::make_shared<game::MenuPanelData>(true));
    Frames(5);
    ASSERT_TRUE(m_manager->IsShow(ShopButtonWidget::kMenuPanelId));
    m_widget->ShowWidget(nullptr, false);
    m_widget->OnClick(); // the button's click, hooked when a template builds the widget
    Frames(5);
    EXPECT_FALSE(m_manager->IsShow(ShopButtonWidget::kMenuPanelId));

    m_widget->OnShopWindowClosed();
    Frames(5);
    ASSERT_TRUE(m_manager->IsShow(ShopButtonWidget::kMenuPanelId));
    auto* menu = m_manager->TryGetPanel<MenuProbe>(ShopButtonWidget::kMenuPanelId);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->Data()->LevelCompleted);
}

TEST_F(ShopButtonTest, ATapWhileTheHomePanelIsHiddenReopensNothing) {
    m_widget->ShowWidget(nullptr, false);
    m_widget->OnClick(); // the button's click, hooked when a template builds the widget
    // The tap found no panel to hide, so closing the shop has nothing to bring back.
    m_widget->OnShopWindowClosed();
    Frames(5);
    EXPECT_FALSE(m_manager->IsShow(ShopButtonWidget::kMenuPanelId));
}

TEST_F(ShopButtonTest, ANonInteractableButtonIgnoresTaps) {
    m_manager->ShowPanel(ShopButtonWidget::kMenuPanelId, std::make_shared<game::MenuPanelData>());
    Frames(5);
    m_widget->ShowWidget(nullptr, false);
    m_widget->SetInteractable(false);
    m_widget->OnClick();
    Frames(5);
    EXPECT_TRUE(m_manager->IsShow(ShopButtonWidget::kMenuPanelId));
}

} // namespace
} // namespace shop
