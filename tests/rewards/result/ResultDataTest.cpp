/*
 * Checks the values that fill the result screen: the multiplier chosen for a level and try, the
 * patterns of FormatText, the records a SessionArgsSignal adds to a level's arguments, and the
 * translated texts. The lookup and format tests call their subjects directly. The
 * SessionFillerTest cases set the multiplier list before Install, fire the signal and read the
 * same arguments back.
 */
#include "engine/l10n/Localization.h"
#include "engine/random/Random.h"
#include "rewards/result/ResultWidgetData.h"
#include "rewards/result/TextFormat.h"
#include "tests/support/rewards/ResultScreenWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace rewards {
namespace {

using Item = LevelMultipliersConfig::LevelMultipliersItem;

// Level 0 offers 2 on the first try and 3 on the second, level 4 has the single entry 3, and the
// levels between have none. The each value rules the levels past the last entry.
LevelMultipliersConfig Config(int each) {
    LevelMultipliersConfig config;
    config.m_levelMultipliersItems = {Item{0, {2, 3}}, Item{4, {3}}};
    config.m_showMultiplierEachLevel = each;
    return config;
}

struct Lookup {
    int each;
    int level;
    int tryIndex;
    // A negative value marks a random pick, for which the test accepts a set of results.
    int expected;
};

class MultiplierLookupTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(MultiplierLookupTest, ConfiguredLevelsAndTheEachLevelRule) {
    // Seeded so that the random picks repeat from run to run.
    engine::Random::InitState(7);
    const Lookup& lookup = GetParam();
    const int multiplier = Config(lookup.each).GetLevelMultiplier(lookup.level, lookup.tryIndex);
    if (lookup.expected >= 0) {
        EXPECT_EQ(multiplier, lookup.expected);
    } else {
        // Beyond the list: the try's entry of one of the two configured levels.
        const std::set<int> entries = lookup.tryIndex == 0 ? std::set<int>{2, 3} : std::set<int>{3};
        // A try past an item's end uses its last entry: try 3 reads 3 from both {2, 3} and {3},
        // while try 0 may give 2 or 3.
        EXPECT_TRUE(entries.contains(multiplier)) << multiplier;
    }
}

// Level 2 lies between the entries and gives 1, no offer, although each is 1. Past level 4, each 2
// offers at level 5 but not at 6, -1 offers at 6 and 9, and 0 offers nothing.
INSTANTIATE_TEST_SUITE_P(Table, MultiplierLookupTest,
                         ::testing::Values(Lookup{1, 0, 0, 2}, Lookup{1, 0, 1, 3}, Lookup{1, 0, 5, 3},
                                           Lookup{1, 2, 0, 1}, Lookup{1, 4, 0, 3}, Lookup{1, 4, 9, 3},
                                           Lookup{1, 5, 0, -1}, Lookup{1, 5, 3, -1}, Lookup{2, 5, 0, -1},
                                           Lookup{2, 6, 0, 1}, Lookup{-2, 5, 0, -1}, Lookup{0, 5, 0, 1},
                                           Lookup{0, 9, 0, 1}, Lookup{-1, 6, 1, -1}, Lookup{-1, 9, 0, -1}));

// 1 is the result when there is nothing to choose from. Level 0 of the hollow list matches the
// item without entries, while level 3 lies past it and reaches it by the random pick.
TEST(MultiplierLookupEdgeTest, AnEmptyListOrAnEmptyItemOffersNothing) {
    LevelMultipliersConfig empty;
    EXPECT_EQ(empty.GetLevelMultiplier(0, 0), 1);
    EXPECT_EQ(empty.GetLevelMultiplier(50, 3), 1);
    LevelMultipliersConfig hollow;
    hollow.m_levelMultipliersItems = {Item{0, {}}};
    EXPECT_EQ(hollow.GetLevelMultiplier(0, 0), 1);
    EXPECT_EQ(hollow.GetLevelMultiplier(3, 0), 1) << "a random pick of an empty item offers nothing";
}

TEST(MultiplierLookupEdgeTest, TheRemoteListReadsItsItemsAndAMalformedTextKeepsTheAsset) {
    LevelMultipliersConfig config = Config(1);
    config.SetJsonToConfig("levels_multipliers_config_list", R"([{"level": 3, "multipliers": [5, 4]}])");
    ASSERT_EQ(config.m_levelMultipliersItems.size(), 1u);
    EXPECT_EQ(config.GetLevelMultiplier(3, 1), 4);
    // An item without its level makes the whole new list be refused, so the item with level 3
    // stays.
    config.SetJsonToConfig("levels_multipliers_config_list", R"([{"multipliers": [5]}])");
    EXPECT_EQ(config.m_levelMultipliersItems.size(), 1u);
    EXPECT_EQ(config.m_levelMultipliersItems.front().m_level, 3);
    config.SetJsonToConfig("show_multiplier_each_level", "0");
    EXPECT_EQ(config.m_showMultiplierEachLevel, 0);
}

// Without a pattern 7.0 prints as 7; a pattern fixes the decimals and rounds, so 49.6 gives 50. A
// placeholder with no argument, such as {2} with two values, stays in the text, and doubled braces
// yield literal ones.
TEST(TextFormatTest, PlaceholdersTakeTheirValuesWithTheirPatterns) {
    EXPECT_EQ(FormatText("Level {0}", 7.0), "Level 7");
    EXPECT_EQ(FormatText("{0:0.00} CpS", 1.5), "1.50 CpS");
    EXPECT_EQ(FormatText("{0:0}%", 49.6), "50%");
    EXPECT_EQ(FormatText("x{0}", 2.5), "x2.5");
    EXPECT_EQ(FormatText("{0} of {1} {2}", {FormatArgument(1.0), FormatArgument(3.0)}), "1 of 3 {2}");
    EXPECT_EQ(FormatText("{{0}} {0}", std::string("a")), "{0} a");
    EXPECT_EQ(FormatText("{x} {", 1.0), "{x} {");
}

class SessionFillerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.multipliers->m_levelMultipliersItems = {Item{2, {3, 5}}};
        world.Install();
        world.user->Data().CurrentLevelNumber = 3;
    }
    std::shared_ptr<game::SessionArgs> Fire(std::shared_ptr<game::SessionArgs> args) {
        world.signals->Fire<game::SessionArgsSignal>(args);
        return args;
    }

    testing::ResultScreenWorld world;
};

// With the item at level 2 and the level number 3, try index 1 picks the second entry of {3, 5}.
// The size of 3 stands for the title, level and money records.
TEST_F(SessionFillerTest, ALevelResultGetsItsTitleLevelNumberAndTheMultiplierOfItsTry) {
    world.resultScreenData->Data().ProfitMultiplierTryIndex = 1;
    const auto args = Fire(testing::ResultScreenWorld::Outcome(false, 0, 100.0));
    ASSERT_NE(args->GetWidgetArgs<ResultTitleWidgetData>(), nullptr);
    EXPECT_FALSE(args->GetWidgetArgs<ResultTitleWidgetData>()->IsWin);
    EXPECT_EQ(args->GetWidgetArgs<ResultLevelWidgetData>()->LevelNumber, 3);
    const auto money = args->GetWidgetArgs<MoneyProfitData>();
    EXPECT_EQ(money->Multiplier, 5);
    EXPECT_FALSE(money->IsWin);
    EXPECT_EQ(money->SoftMoneyProfit, 100.0) << "the level's coins are left as the level put them";
    EXPECT_EQ(args->WidgetArgs().size(), 3u);
}

// A title present before the signal keeps its false although the level was won, and a multiplier
// of 10 is kept, yet the money record's IsWin is still written. A multiplier of 1 is replaced by
// 3, the entry for try 0.
TEST_F(SessionFillerTest, RecordsTheLevelAddedStayAndAFinalTargetMultiplierIsKept) {
    auto args = testing::ResultScreenWorld::Outcome(true);
    args->GetOrCreateWidgetArgs<ResultTitleWidgetData>()->IsWin = false;
    args->GetOrCreateWidgetArgs<MoneyProfitData>()->Multiplier = 10;
    Fire(args);
    EXPECT_FALSE(args->GetWidgetArgs<ResultTitleWidgetData>()->IsWin);
    EXPECT_EQ(args->GetWidgetArgs<MoneyProfitData>()->Multiplier, 10);
    EXPECT_TRUE(args->GetWidgetArgs<MoneyProfitData>()->IsWin);

    auto plain = testing::ResultScreenWorld::Outcome(true);
    plain->GetOrCreateWidgetArgs<MoneyProfitData>()->Multiplier = 1;
    Fire(plain);
    EXPECT_EQ(plain->GetWidgetArgs<MoneyProfitData>()->Multiplier, 3) << "no offer is replaced";
    EXPECT_TRUE(plain->GetWidgetArgs<MoneyProfitData>()->HasMultiplier());
}

// Unlike a title put in beforehand, one added by the first signal is updated by the second. The
// count stays at 3, so the records are reused.
TEST_F(SessionFillerTest, AReplayedLevelsTitleFollowsTheNewOutcome) {
    auto args = testing::ResultScreenWorld::Outcome(false, 1);
    Fire(args);
    EXPECT_FALSE(args->GetWidgetArgs<ResultTitleWidgetData>()->IsWin);
    args->IsWin = true;
    Fire(args);
    EXPECT_TRUE(args->GetWidgetArgs<ResultTitleWidgetData>()->IsWin);
    EXPECT_EQ(args->WidgetArgs().size(), 3u);
}

TEST_F(SessionFillerTest, TheTryIndexIsSavedUnderTheResultScreensKey) {
    world.resultScreenData->Data().ProfitMultiplierTryIndex = 4;
    world.resultScreenData->Save();
    // The search is in the stored text, so it also depends on the space after the colon.
    EXPECT_NE(world.store->GetString("Quarn.ResultScreen.DataModel.ResultScreenData")
                  .find("\"ProfitMultiplierTryIndex\": 4"),
              std::string::npos)
        << world.store->GetString("Quarn.ResultScreen.DataModel.ResultScreenData");
}

// English is selected by name, Chinese by a device locale code, and the key checks that follow run
// with Chinese selected.
TEST(ResultTextsTest, BothLanguagesTranslateEveryKeyOfTheResultScreens) {
    engine::Localization localization;
    ASSERT_TRUE(localization.LoadFile(std::string(BLOCKBOUT_CONTENT_DIR) + "/rewards/Localization.en.json"));
    ASSERT_TRUE(localization.LoadFile(std::string(BLOCKBOUT_CONTENT_DIR) + "/rewards/Localization.zh.json"));
    ASSERT_TRUE(localization.SelectLanguage("English"));
    EXPECT_EQ(FormatText(localization.Get("result.level"), 3.0), "LEVEL 3");
    ASSERT_TRUE(localization.SelectDeviceLanguage("zh_CN"));
    for (const char* key :
         {"result.victory", "result.next", "lose.try_again", "final.throw_again", "gift.title"}) {
        EXPECT_TRUE(localization.HasKey(key)) << key;
    }
    EXPECT_EQ(FormatText(localization.Get("gift.level"), 5.0), "第5关");
}

} // namespace
} // namespace rewards
