/*
 * Pins the exact JSON that the user profile and game data are saved as, and checks that it reads
 * back into equal models. Each DataStart stands for one program start over the fixture's store:
 * LoadAll reads both models, or writes their defaults when the store has no text for them, and a
 * second DataStart on the same store plays the next launch. The large expected texts are compared
 * whole, so member order, indentation and number forms are all part of the saved format.
 */
#include "TestItems.h"

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "framework/bootstrap/AutoBindDataModels.h"
#include "framework/data/Storage.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

namespace framework::testing {
namespace {

// The text written on a first start. Items is empty here although the loaded profile then holds a
// coins item, and Id is left out while it has no value, unlike in the filled profile below.
const char* const FreshUserText = R"({
  "CurrentTimeBonus": {
    "AddPercentes": 0.0,
    "EndTime": 0
  },
  "IsBonusTimeActive": {
    "Value": false,
    "HasValue": true
  },
  "CurrentLevelNumber": 1,
  "CurrentLevelIndex": {
    "Value": 0,
    "HasValue": true
  },
  "CurrentSubLevel": {
    "Value": 0,
    "HasValue": true
  },
  "AttemptsLevel": -1,
  "AttemptsCount": 0,
  "PlayTime": 0.0,
  "FirstBonusTimeReceived": false,
  "SoundEnabled": true,
  "VibrationEnabled": true,
  "Items": [],
  "EquippedItems": [],
  "FailsCount": 0,
  "isCanGetPowerPop": false,
  "isCanGetWeapon": false
})";

// CurrentBonusProgressGiftId has no line here because it is unset; once set it is written just
// before PassedBonusProgressGiftIds.
const char* const FreshGameDataText = R"({
  "BonusProgressGiftIndex": 0,
  "PassedBonusProgressGiftIds": [],
  "CurrentFinalTargetIndex": 0,
  "CurrentFinalTargetRemainingParts": -1,
  "IsTutorWeaponChoseSlot": false,
  "ExceptionInRandomItemId": [],
  "IsFirstEnter": true,
  "IsFirstShowFortuneWheel": true,
  "CurrentSpinsCount": 0,
  "CurrentSkinCount": 3,
  "FortuneWheelNotificationId": "",
  "LastGameTime": "0001-01-01T00:00:00",
  "LastCurrentTime": "00:00:00",
  "ShopItemsOrderWeaponSets": [],
  "ShopItemsOrderPersonSkins": [],
  "BonusLevelIndex": 0,
  "BonusCurrentLevelIndex": -1
})";

/// A profile with coins, a weapon set in slot 2 and an equipped skin, as saved.
const char* const FilledUserText = R"({
  "CurrentTimeBonus": {
    "AddPercentes": 50.0,
    "EndTime": 638000000000000000
  },
  "IsBonusTimeActive": {
    "Value": false,
    "HasValue": true
  },
  "CurrentLevelNumber": 4,
  "CurrentLevelIndex": {
    "Value": 3,
    "HasValue": true
  },
  "CurrentSubLevel": {
    "Value": 1,
    "HasValue": true
  },
  "AttemptsLevel": 3,
  "AttemptsCount": 2,
  "Id": "player",
  "PlayTime": 0.1,
  "FirstBonusTimeReceived": true,
  "SoundEnabled": false,
  "VibrationEnabled": true,
  "Items": [
    {
      "$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Quarn.Core.Modules",
      "IsEquipable": false,
      "Id": "Coins",
      "ReactiveValue": {
        "Value": 150.0,
        "HasValue": true
      },
      "Value": 150.0
    },
    {
      "$type": "WeaponSetItem, Test.Game",
      "SlotIndex": 2,
      "IsEquipable": true,
      "Id": "axe",
      "ReactiveValue": {
        "Value": 1.0,
        "HasValue": true
      },
      "Value": 1.0
    },
    {
      "$type": "PersonSkinItem, Test.Game",
      "IsEquipable": true,
      "Id": "ninja",
      "ReactiveValue": {
        "Value": 1.0,
        "HasValue": true
      },
      "Value": 1.0
    }
  ],
  "EquippedItems": [
    {
      "$type": "PersonSkinItem, Test.Game",
      "IsEquipable": true,
      "Id": "ninja",
      "ReactiveValue": {
        "Value": 1.0,
        "HasValue": true
      },
      "Value": 1.0
    }
  ],
  "FailsCount": 0,
  "isCanGetPowerPop": true,
  "isCanGetWeapon": false
})";

class SavedTextsTest : public ::testing::Test {
protected:
    SavedTextsTest() { engine::Log::SetConsoleEnabled(false); }

    // Outlives each DataStart, so it carries the saved texts from one start to the next.
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
};

TEST_F(SavedTextsTest, FirstStartWritesTheDefaultsAndReadsThemBackASecondStartOnlyReads) {
    {
        DataStart first(m_store);
        // One flag per model, the profile first and the game data second.
        EXPECT_EQ(first.LoadAll(), (std::vector<bool>{true, true}));
        EXPECT_EQ(m_store->GetString(UserKey), FreshUserText);
        EXPECT_EQ(m_store->GetString(GameDataKey), FreshGameDataText);
        EXPECT_TRUE(first.GetUser()->JustCreate());
        EXPECT_TRUE(first.GetGameData()->JustCreate());
        // The coins item is present after the load with a value of 0, although the text just
        // compared lists no items.
        ASSERT_EQ(first.GetUser()->Data().Items().size(), 1u);
        EXPECT_EQ(first.GetUser()->CoinsCount(), 0.0);
        EXPECT_TRUE(first.GetUser()->Data().EquippedItems().empty());
    }
    // The first start is gone by now, so what the second knows of it comes through the store;
    // JustCreate must be false.
    DataStart second(m_store);
    EXPECT_EQ(second.LoadAll(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(second.GetUser()->JustCreate());
    EXPECT_FALSE(second.GetGameData()->JustCreate());
    EXPECT_EQ(m_store->GetString(GameDataKey), FreshGameDataText);
}

TEST_F(SavedTextsTest, TheProfileAndEveryAutoBoundModelAreBoundInAFixedOrder) {
    ASSERT_EQ(AutoBindDataModels::Entries().size(), 1u);
    EXPECT_TRUE(AutoBindDataModels::IsAutoBindModel(AutoBindDataModels::Entries()[0]));
    DataStart start(m_store);
    const auto models = start.Container().ResolveAll<DataModel>();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0], std::static_pointer_cast<DataModel>(start.GetUser()));
    EXPECT_EQ(models[1], std::static_pointer_cast<DataModel>(start.GetGameData()));
}

TEST_F(SavedTextsTest, ItemsRoundTripWithTheirClassesAndTheEquippedListKeepsItsOwnCopies) {
    {
        DataStart first(m_store);
        first.LoadAll();
        const auto user = first.GetUser();
        UserModel& model = user->Data();
        user->SetCoinsCount(150);
        auto axe = std::make_shared<TestWeaponSetItem>();
        axe->SetId("axe");
        axe->SlotIndex = 2;
        axe->SetValue(1);
        // Passing false adds the axe without equipping it, while the call for ninja leaves the
        // argument out and equips it; hence EquippedItems in the expected text holds the ninja
        // alone.
        user->AddItem(axe, false);
        auto ninja = std::make_shared<TestSkinItem>();
        ninja->SetId("ninja");
        ninja->SetValue(1);
        user->AddItem(ninja);
        model.CurrentLevelNumber = 4;
        model.CurrentLevelIndex.SetValue(3);
        model.CurrentSubLevel.SetValue(1);
        model.AttemptsLevel = 3;
        model.AttemptsCount = 2;
        model.Id = "player";
        // Must be saved as 0.1, the short form of the float, not as the longer digits it has when
        // widened to double.
        model.PlayTime = 0.1f;
        model.SoundEnabled = false;
        model.SetPowerPopState(true);
        // The bonus ended long ago: only its saved form matters here.
        ASSERT_TRUE(engine::SavedJson::Read(
            R"({"CurrentTimeBonus": {"AddPercentes": 50.0, "EndTime": 638000000000000000},
                                               "FirstBonusTimeReceived": true})",
            model, "test"));
        ASSERT_TRUE(user->Save()->IsCompleted());
        EXPECT_EQ(m_store->GetString(UserKey), FilledUserText);
    }
    DataStart second(m_store);
    second.LoadAll();
    const auto user = second.GetUser();
    EXPECT_EQ(user->CoinsCount(), 150.0);
    EXPECT_EQ(user->CoinsCountReactive().Value(), 150.0);
    ASSERT_EQ(user->GetItems<TestWeaponSetItem>().size(), 1u);
    EXPECT_EQ(user->GetItem<TestWeaponSetItem>()->SlotIndex, 2);
    const auto equipped = user->GetEquippedItem(typeid(TestSkinItem));
    ASSERT_NE(equipped, nullptr);
    // The equipped item is a separate object after loading, so IsEquippedItem has to match by
    // something other than the pointer.
    EXPECT_NE(equipped, user->GetItem("ninja"));
    EXPECT_TRUE(user->IsEquippedItem(user->GetItem("ninja")));
    EXPECT_EQ(user->Data().CurrentSubLevel.Value(), 1);
    EXPECT_EQ(user->Data().Id, "player");
    // Writing the loaded profile again must give the same text, which catches anything lost or
    // reordered on reading.
    EXPECT_EQ(user->WritePersistence(), FilledUserText);
}

TEST_F(SavedTextsTest, DatesSpansAndNumbersUseTheSavedForms) {
    DataStart start(m_store);
    start.LoadAll();
    GameData& data = start.GetGameData()->Data();
    // A tick is 100 ns, so 1'234'500 ticks are 0.12345 s: the date is saved as .12345 with
    // trailing zeros dropped, while the time span below keeps seven digits, .5000000.
    data.LastGameTime =
        engine::DateTime(2024, 3, 9, 17, 5, 30, 0, engine::DateTimeKind::Utc).AddTicks(1'234'500);
    data.LastCurrentTime = -engine::TimeSpan(1, 2, 3, 4, 500);
    // The two escaped bytes are the letter é in UTF-8 and must be saved raw, not as a JSON escape.
    data.CurrentBonusProgressGiftId = "gift_\xC3\xA9";
    start.GetGameData()->Save();
    const std::string text = m_store->GetString(GameDataKey);
    EXPECT_NE(text.find(R"("LastGameTime": "2024-03-09T17:05:30.12345Z")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("LastCurrentTime": "-1.02:03:04.5000000")"), std::string::npos) << text;
    EXPECT_NE(
        text.find("\"CurrentBonusProgressGiftId\": \"gift_\xC3\xA9\",\n  \"PassedBonusProgressGiftIds\""),
        std::string::npos)
        << text;

    DataStart again(m_store);
    again.LoadAll();
    // data refers into the first start's model, so start has to stay alive up to here.
    EXPECT_EQ(again.GetGameData()->Data().LastGameTime, data.LastGameTime);
    EXPECT_EQ(again.GetGameData()->Data().LastCurrentTime, data.LastCurrentTime);
}

TEST_F(SavedTextsTest, AnOlderTextWithUnknownMembersInAnyOrderKeepsTheMissingDefaults) {
    // Retired is unknown and gets skipped, and isfirstenter matches IsFirstEnter in spite of its
    // case. Members missing from the text keep their defaults, such as 3 for CurrentSkinCount.
    m_store->SetString(GameDataKey, R"({"BonusLevelIndex": 2, "Retired": [1], "isfirstenter": false})");
    DataStart start(m_store);
    EXPECT_EQ(start.LoadAll(), (std::vector<bool>{true, true}));
    const GameData& data = start.GetGameData()->Data();
    EXPECT_EQ(data.BonusLevelIndex, 2);
    EXPECT_FALSE(data.IsFirstEnter);
    EXPECT_EQ(data.CurrentSkinCount, 3);
    EXPECT_EQ(data.CurrentFinalTargetRemainingParts, -1);
    EXPECT_FALSE(data.LastRandomItem.has_value());
    EXPECT_TRUE(start.GetGameData()->IsFinalFailed);
}

TEST_F(SavedTextsTest, TypeTagsResolveOnlyToSavedItemClasses) {
    engine::LogCapture log;
    // Three tags: a name that is no item class, the abstract item base, and a concrete item. The
    // first two entries are dropped without failing the load, and the third must still be read
    // although it follows them.
    m_store->SetString(UserKey, R"({"Items": [
        {"$type": "System.Diagnostics.Process, System", "Id": "evil"},
        {"$type": "Modules.Core.Modules.Scripts.Model.Item.Item, Quarn.Core.Modules", "Id": "abstract"},
        {"$type": "WeaponSetItem, Test.Game", "Id": "axe", "Value": 1.0}]})");
    DataStart start(m_store);
    EXPECT_EQ(start.LoadAll(), (std::vector<bool>{true, true}));
    const auto user = start.GetUser();
    EXPECT_EQ(user->GetItem("evil"), nullptr);
    EXPECT_EQ(user->GetItem("abstract"), nullptr);
    EXPECT_NE(user->GetItem<TestWeaponSetItem>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "System.Diagnostics.Process, System"));
}

} // namespace
} // namespace framework::testing
