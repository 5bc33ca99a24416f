/*
 * Checks the session's store of panel records: asking for a type creates its record once, later
 * requests hand the same one back, and Clear drops the records together with the session's flag
 * and counter. Two registered types, one derived from the other, show how a lookup by type treats
 * inheritance.
 */
#include "game/loop/SessionArgs.h"

#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

struct BaseRecord : framework::UIPanelData {
    int value = 7;
};
struct DerivedRecord : BaseRecord {};

const auto kBase = engine::TypeRegistration<BaseRecord>("SessionArgsTestBaseRecord");
const auto kDerived =
    engine::TypeRegistration<DerivedRecord>("SessionArgsTestDerivedRecord").Base<BaseRecord>();

TEST(SessionArgsTest, GetOrCreateReturnsOneRecordUntilCleared) {
    game::SessionArgs args;
    EXPECT_EQ(args.GetWidgetArgs<BaseRecord>(), nullptr);
    auto first = args.GetOrCreateWidgetArgs<BaseRecord>();
    first->value = 3;
    EXPECT_EQ(args.GetOrCreateWidgetArgs<BaseRecord>(), first);
    EXPECT_EQ(args.WidgetArgs().size(), 1u);

    args.IsWin = true;
    args.RestartsCount = 2;
    args.Clear();
    EXPECT_FALSE(args.IsWin);
    EXPECT_EQ(args.RestartsCount, 0);
    EXPECT_TRUE(args.WidgetArgs().empty());
    // The default 7, where the first record was set to 3, shows that a new record was made.
    EXPECT_EQ(args.GetOrCreateWidgetArgs<BaseRecord>()->value, 7);
}

TEST(SessionArgsTest, ABaseRecordAnswersForDerivedTypesButNotTheOtherWayRound) {
    game::SessionArgs args;
    auto base = args.GetOrCreateWidgetArgs<BaseRecord>();
    EXPECT_EQ(args.GetWidgetArgs(typeid(DerivedRecord)), base);
    EXPECT_EQ(args.GetWidgetArgs<DerivedRecord>(), nullptr);
    // The base record isn't taken for the derived type here: a second record joins it, hence two.
    auto derived = args.GetOrCreateWidgetArgs<DerivedRecord>();
    EXPECT_NE(derived, nullptr);
    EXPECT_EQ(args.WidgetArgs().size(), 2u);

    game::SessionArgs onlyDerived;
    onlyDerived.GetOrCreateWidgetArgs<DerivedRecord>();
    EXPECT_EQ(onlyDerived.GetWidgetArgs(typeid(BaseRecord)), nullptr);
}

} // namespace
