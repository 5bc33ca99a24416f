/*
 * Plays the bonus level gift panel from its opening to its closing in a simulated result screen,
 * and checks coins, items, saved data, analytics and ads at chosen moments. Show installs the
 * world, gives the user 5 coins and opens the panel, with a coin offer or, when a skin is passed,
 * a skin offer. The tests then press buttons, advance time and answer the video request by hand.
 * Taking the analytics empties the record, so a later check sees just the newer events.
 */
#include "rewards/gift/BonusLevelGiftPanel.h"
#include "engine/ui/Text.h"
#include "game/combat/items/PersonSkinItem.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/levels/BonusLevelGiftPanelData.h"
#include "rewards/gift/BonusProgressGiftAnimator.h"
#include "tests/support/rewards/ResultScreenWorld.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

using testing::ResultScreenWorld;
constexpr const char* kGift = ui::UIPanels::BonusLevelGiftPanel;

class BonusLevelGiftPanelTest : public ::testing::Test {
protected:
    explicit BonusLevelGiftPanelTest(publisher::SimulatedPlatformSettings platform = {})
        : world(ResultScreenWorld::Options{std::move(platform)}) {}

    // The world is installed here, so a test changes configuration before calling Show and touches
    // the user after it. A failed ASSERT merely returns from this method, which would leave panel
    // null.
    void Show(std::shared_ptr<game::PersonSkinShopItemConfig> skin = nullptr) {
        world.Install();
        world.user->Data().CurrentLevelNumber = 7;
        world.user->SetCoinsCount(5);
        auto data = std::make_shared<game::BonusLevelGiftPanelData>();
        data->personShopItemsConfig = std::move(skin);
        world.manager->ShowPanel(kGift, data, world.app);
        world.Seconds(0.5f);
        ASSERT_TRUE(world.IsShown(kGift));
        panel = world.manager->TryGetPanel<BonusLevelGiftPanel>(kGift);
    }
    std::string TextOf(const char* name) const {
        engine::GameObject* object = world.Find(kGift, name);
        auto* text = object != nullptr ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
        // The placeholder makes a missing object or text fail the comparison instead of crashing
        // the test.
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    static std::shared_ptr<game::PersonSkinShopItemConfig> Skin() {
        auto skin = std::make_shared<game::PersonSkinShopItemConfig>();
        skin->Id = "skin_ninja";
        std::vector<std::shared_ptr<game::WeaponSetShopItemConfig>> sets;
        // The order counts: the set listed last is the one expected in the first slot after a
        // claim.
        for (const char* id : {"set_katana", "set_shuriken"}) {
            auto set = std::make_shared<game::WeaponSetShopItemConfig>();
            set->Id = id;
            sets.push_back(set);
        }
        skin->SetWeaponConfigs(sets);
        return skin;
    }

    engine::LogCapture log;
    ResultScreenWorld world;
    BonusLevelGiftPanel* panel = nullptr;
};

TEST_F(BonusLevelGiftPanelTest, TheCoinOfferNamesItsAmountsAndTheLevelJustPlayed) {
    Show();
    EXPECT_TRUE(world.Find(kGift, "AdsMoneyButton")->ActiveInHierarchy());
    EXPECT_FALSE(world.Find(kGift, "AdsSkinButton")->ActiveInHierarchy());
    EXPECT_EQ(TextOf("Amount"), "500");
    EXPECT_EQ(TextOf("NoThanksButton"), "No thanks, just 100");
    EXPECT_EQ(TextOf("LevelWidget"), "LEVEL 7");
    EXPECT_EQ(TextOf("Ribbon"), "<b>BONUS LEVEL</b>");
    EXPECT_TRUE(world.adapter->isRewardPanel());
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_show_popup", "bonus_level_reward")});
    // Show has already let 0.5 s pass. The button is still blocked then and open at 3.1 s.
    EXPECT_FALSE(world.CanPress(kGift, "NoThanksButton"));
    world.Seconds(2.6f);
    EXPECT_TRUE(world.CanPress(kGift, "NoThanksButton"));
}

TEST_F(BonusLevelGiftPanelTest, AClaimedChestJumpsToTheShopThenPaysItsCoinsAndThePanelLeaves) {
    Show();
    world.analytics->Take();
    ASSERT_TRUE(world.Press(kGift, "AdsMoneyButton"));
    // The video request does not come with the press itself, so time has to pass before the
    // request can be answered.
    world.Seconds(0.7f);
    ASSERT_EQ(world.ads->requests.size(), 1u);
    EXPECT_EQ(world.ads->requests.front().placement, "bonus_level_reward");
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_accept_popup", "bonus_level_reward")});
    world.Press(kGift, "AdsMoneyButton");
    world.Seconds(3.0f);
    EXPECT_EQ(world.ads->requests.size(), 1u) << "the offer does not react while the video runs";
    // Either answer from CanPress is accepted. If the button is open, the comma expression presses
    // it, and the balance must still be 5. The check therefore fails just when a press during the
    // video changes the coins.
    EXPECT_FALSE(world.CanPress(kGift, "NoThanksButton") && (world.Press(kGift, "NoThanksButton"), true) &&
                 world.user->CoinsCount() != 5.0);

    ASSERT_TRUE(world.ads->Succeed());
    EXPECT_TRUE(world.Find(kGift, "ShopButton")->ActiveInHierarchy());
    EXPECT_EQ(world.user->CoinsCount(), 5.0) << "the gift is granted when the jump has landed";
    world.Seconds(1.6f);
    // 5 coins from Show plus the 500 of the offer.
    EXPECT_EQ(world.user->CoinsCount(), 505.0);
    world.Seconds(4.0f);
    EXPECT_EQ(world.ads->interstitials, std::vector<std::string>{"after_bonus_result_screen"});
    EXPECT_FALSE(world.IsShown(kGift));
    EXPECT_FALSE(world.adapter->isRewardPanel());
}

TEST_F(BonusLevelGiftPanelTest, NoThanksPaysTheSmallAmountOnceAndKeepsTheSkin) {
    Show(Skin());
    EXPECT_TRUE(world.Find(kGift, "AdsSkinButton")->ActiveInHierarchy());
    world.Seconds(3.0f);
    ASSERT_TRUE(world.Press(kGift, "NoThanksButton"));
    // The first press closes the choice, so the small amount is paid once: 5 + 100 = 105.
    EXPECT_FALSE(world.Press(kGift, "NoThanksButton"));
    EXPECT_EQ(world.user->CoinsCount(), 105.0);
    // Looking for the amount in the stored text proves that the profile was written, not just
    // changed in memory.
    EXPECT_NE(world.store->GetString("Modules.Core.Modules.Scripts.Model.User.User").find("105"),
              std::string::npos);
    EXPECT_EQ(world.user->GetItem("skin_ninja"), nullptr);
    EXPECT_TRUE(ResultScreenWorld::Has(world.TakePublisherCalls(), "isAdBeOpenInLevel level_up"));
    world.Seconds(4.0f);
    EXPECT_FALSE(world.IsShown(kGift));
}

TEST_F(BonusLevelGiftPanelTest, AClaimedSkinBringsItsWeaponSetsAndTheLastTakesTheFirstSlot) {
    auto held = std::make_shared<game::WeaponSetItem>();
    held->SetId(std::string("set_sword"));
    held->SlotIndex = 0;
    Show(Skin());
    // Added after Show, since the user is set up there. The sword starts in slot 0, where the
    // claimed sets will compete with it.
    world.user->AddItem(held, false, false);
    world.analytics->Take();
    ASSERT_TRUE(world.Press(kGift, "AdsSkinButton"));
    world.Seconds(0.7f);
    ASSERT_TRUE(world.ads->Succeed());
    world.Seconds(1.6f);
    ASSERT_NE(world.user->GetItem("skin_ninja"), nullptr);
    auto katana = std::dynamic_pointer_cast<game::WeaponSetItem>(world.user->GetItem("set_katana"));
    auto shuriken = std::dynamic_pointer_cast<game::WeaponSetItem>(world.user->GetItem("set_shuriken"));
    ASSERT_NE(katana, nullptr);
    ASSERT_NE(shuriken, nullptr);
    // One set holds slot 0 at the end. The shuriken, last in the skin's list, has it, while the
    // katana and the sword both read -1.
    EXPECT_EQ(katana->SlotIndex, -1);
    EXPECT_EQ(shuriken->SlotIndex, 0);
    EXPECT_EQ(held->SlotIndex, -1);
    EXPECT_EQ(world.gameData->Data().ShopItemsOrderPersonSkins, std::vector<std::string>{"skin_ninja"});
    EXPECT_EQ(world.gameData->Data().ShopItemsOrderWeaponSets,
              (std::vector<std::string>{"set_katana", "set_shuriken"}));
    // The order is part of the check: the accepted offer first, then the skin, then its sets as
    // the skin lists them.
    EXPECT_EQ(world.analytics->Take(),
              (std::vector<std::string>{
                  ResultScreenWorld::Popup("offer_accept_popup", "bonus_level_reward"),
                  ResultScreenWorld::GotItem("PersonSkinItem", "skin_ninja", "bonus_level_reward"),
                  ResultScreenWorld::GotItem("WeaponSetItem", "set_katana", "bonus_level_reward"),
                  ResultScreenWorld::GotItem("WeaponSetItem", "set_shuriken", "bonus_level_reward")}));
    // Finding the last granted set in the stored text shows that a save followed the whole grant.
    EXPECT_NE(world.store->GetString("Modules.Core.Modules.Scripts.Model.User.User").find("set_shuriken"),
              std::string::npos);
    world.Seconds(1.5f);
    EXPECT_FALSE(world.IsShown(kGift));
}

TEST_F(BonusLevelGiftPanelTest, AVideoClosedEarlyLeavesTheOfferForOneMorePress) {
    Show();
    ASSERT_TRUE(world.Press(kGift, "AdsMoneyButton"));
    world.Seconds(0.7f);
    // Closing the video early pays nothing, so the balance stays at 5, and the button must accept
    // a press again.
    ASSERT_TRUE(world.ads->Close());
    ASSERT_TRUE(world.Press(kGift, "AdsMoneyButton"));
    world.Seconds(0.7f);
    EXPECT_EQ(world.ads->requests.size(), 1u);
    EXPECT_EQ(world.user->CoinsCount(), 5.0);
}

TEST_F(BonusLevelGiftPanelTest, AZeroCoinGiftClosesAtOnceAndTheLateCallbackDoesNothing) {
    // Must be set before Show installs the world. With nothing to pay, the panel starts to hide
    // during the press itself.
    world.bonusLevelConfig->m_defaultMoneyCount = 0;
    Show();
    world.Seconds(3.0f);
    ASSERT_TRUE(world.Press(kGift, "NoThanksButton"));
    EXPECT_TRUE(panel->IsHideCalled());
    // A second Hide while the first is still running must not start another closing sequence; one
    // interstitial attempt at the end proves it.
    panel->Hide();
    world.Seconds(1.2f);
    EXPECT_EQ(world.ads->interstitials.size(), 1u);
    // A balance change while the panel is on its way out must not keep it on screen.
    world.user->SetCoinsCount(50);
    world.Seconds(3.0f);
    EXPECT_FALSE(world.IsShown(kGift));
}

TEST_F(BonusLevelGiftPanelTest, ThePendingCurtainStepDiesWithThePanel) {
    world.bonusLevelConfig->m_defaultMoneyCount = 0;
    Show();
    world.Seconds(3.0f);
    ASSERT_TRUE(world.Press(kGift, "NoThanksButton"));
    ASSERT_TRUE(panel->IsHideCalled());
    // 0.3 s falls before the interstitial attempt. Removing the panel now must cancel that step,
    // so the list is still empty two seconds later.
    world.Seconds(0.3f);
    world.manager->HidePanel(kGift, nullptr, true);
    world.Seconds(2.0f);
    EXPECT_FALSE(world.IsShown(kGift));
    EXPECT_TRUE(world.ads->interstitials.empty());
}

TEST(BonusProgressGiftAnimatorTest, TheEndOfTheHideAnimationReachesItsListenersEveryTime) {
    engine::Engine running;
    engine::GameObject* object = engine::GameObject::Create("Chest");
    auto* chest = object->AddComponent<BonusProgressGiftAnimator>();
    // Without listeners the call has to pass quietly, and it is not replayed to a listener added
    // later: the two calls after Add give 2, not 3.
    chest->OnAnimatorHideFinished();
    int ends = 0;
    chest->EventHideFinished.Add([&ends] { ++ends; });
    chest->OnAnimatorHideFinished();
    chest->OnAnimatorHideFinished();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(chest->Animator(), nullptr);
    // Destroyed by hand while the local engine is still alive, because the engine goes away when
    // the test returns.
    engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace rewards
