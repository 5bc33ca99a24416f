/*
 * Checks the debug console and its options, which read and write a game's values through getter
 * and setter callbacks. Options live in containers that their owner holds; a console lists them by
 * pins and categories and announces changes to the list. The tests follow a value from SetValue to
 * the owner's field, then cover buttons, list order and containers that come and go.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::DebugConsole;
using engine::DebugOption;
using engine::DebugOptionContainer;
using engine::DebugValue;

/// What a game's option group edits.
struct Cheats {
    int coins = 10;
    bool godMode = false;
    float speed = 1.0f;
    std::string nickname = "guest";
    int difficulty = 0;
    int level = 3;
    int crashes = 0;
};

// The callbacks hold cheats by reference, so it must outlive the returned container.
std::shared_ptr<DebugOptionContainer> CheatOptions(Cheats& cheats) {
    auto container = std::make_shared<DebugOptionContainer>();
    container->AddInt(
        "Cheats", "Coins", [&] { return cheats.coins; }, [&](int v) { cheats.coins = v; });
    container->AddBool(
        "Cheats", "God mode", [&] { return cheats.godMode; }, [&](bool v) { cheats.godMode = v; });
    container->AddFloat(
        "Cheats", "Speed", [&] { return cheats.speed; }, [&](float v) { cheats.speed = v; });
    container->AddString(
        "Profile", "Nickname", [&] { return cheats.nickname; },
        [&](const std::string& v) { cheats.nickname = v; });
    // The value is an index into the names, so 0 to 2 are valid here.
    container->AddEnum(
        "Profile", "Difficulty", {"Easy", "Normal", "Hard"}, [&] { return cheats.difficulty; },
        [&](int v) { cheats.difficulty = v; });
    // Without a setter the option is read-only.
    container->AddInt("Profile", "Level", [&] { return cheats.level; });
    container->AddButton("Tools", "Crash", [&] { ++cheats.crashes; });
    return container;
}

class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Turns off the log's console output; LogCapture still receives the messages the tests
        // look for.
        engine::Log::SetConsoleEnabled(false);
        console.AddContainer(options);
    }

    // Names in display order, with pinned options first.
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const DebugOption* option : console.ListedOptions()) {
            names.push_back(option->Name());
        }
        return names;
    }

    Cheats cheats;
    // Built from cheats, so it has to be declared after it; that also means the container is
    // destroyed first.
    std::shared_ptr<DebugOptionContainer> options = CheatOptions(cheats);
    // The argument switches the console on; a default-constructed one ignores containers.
    DebugConsole console{true};
};

TEST(DebugConsoleDisabledTest, IsOffByDefaultAndIgnoresOptions) {
    Cheats cheats;
    DebugConsole console;
    int changes = 0;
    console.OptionsChanged.Add([&] { ++changes; });
    console.AddContainer(CheatOptions(cheats));
    EXPECT_FALSE(console.Enabled());
    EXPECT_TRUE(console.ListedOptions().empty());
    EXPECT_TRUE(console.Categories().empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(DebugConsoleTest, PropertiesWriteThroughTheOwnerAndNotify) {
    struct Case {
        const char* option;
        DebugValue value;
        bool accepted;
    };
    // Values must have the option's exact type: "500" is refused for an int and the int 2 for a
    // float. Difficulty refuses 3 and -1 as out of range, Level has no setter and a button holds
    // no value.
    const Case cases[] = {
        {"Coins", 500, true},      {"Coins", std::string("500"), false},
        {"God mode", true, true},  {"Speed", 2.5f, true},
        {"Speed", 2, false},       {"Nickname", std::string("ace"), true},
        {"Difficulty", 2, true},   {"Difficulty", 3, false},
        {"Difficulty", -1, false}, {"Level", 9, false},
        {"Crash", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        DebugOption& option = *options->Find(c.option);
        int notices = 0;
        // The handler stays subscribed after this pass but refers to its locals. An option may
        // therefore have one accepted row at most, ahead of its refused ones, or an old handler
        // would be called.
        option.Changed.Add([&](const DebugOption& changed) {
            EXPECT_EQ(&changed, &option);
            ++notices;
        });
        const DebugValue before = option.Value();
        EXPECT_EQ(option.SetValue(c.value), c.accepted);
        // A refused value must leave the old one in place and send no notice.
        EXPECT_EQ(option.Value(), c.accepted ? c.value : before);
        EXPECT_EQ(notices, c.accepted ? 1 : 0);
    }
    EXPECT_EQ(cheats.coins, 500);
    EXPECT_TRUE(cheats.godMode);
    EXPECT_EQ(cheats.nickname, "ace");
    EXPECT_EQ(cheats.difficulty, 2);
    EXPECT_EQ(cheats.level, 3);
    EXPECT_TRUE(options->Find("Level")->IsReadOnly());
    EXPECT_EQ(options->Find("Difficulty")->EnumNames()[2], "Hard");
}

TEST_F(DebugConsoleTest, ButtonsRunTheirAction) {
    options->Find("Crash")->Press();
    EXPECT_EQ(cheats.crashes, 1);

    engine::LogCapture capture;
    // Pressing an option that is not a button logs a warning that names it by category and name.
    options->Find("Coins")->Press();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Cheats/Coins"));
}

TEST_F(DebugConsoleTest, PinnedOptionsComeFirstThenCategoriesInOrder) {
    auto more = std::make_shared<DebugOptionContainer>();
    // Reuses an existing category, so Add life joins Cheats behind the first container's options
    // instead of opening a new group.
    more->AddButton("Cheats", "Add life", [] {});
    console.AddContainer(more);
    EXPECT_EQ(console.Categories(), (std::vector<std::string>{"Cheats", "Profile", "Tools"}));

    // Pinned options appear in the order they were pinned and are not repeated under their
    // category.
    console.Pin(*options->Find("Crash"));
    console.Pin(*options->Find("Nickname"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Crash", "Nickname", "Coins", "God mode", "Speed",
                                                       "Add life", "Difficulty", "Level"}));

    // Crash falls back to its place in Tools, the last category, and so moves from the front of
    // the list to its end.
    console.Unpin(*options->Find("Crash"));
    EXPECT_EQ(ListedNames().front(), "Nickname");
    EXPECT_EQ(ListedNames().back(), "Crash");

    engine::LogCapture capture;
    DebugOptionContainer outside;
    // outside was not added to this console, so the pin is refused with a warning.
    console.Pin(outside.AddBool("Other", "Stray", [] { return true; }));
    EXPECT_FALSE(outside.Find("Stray")->IsPinned());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Stray"));
}

TEST_F(DebugConsoleTest, ContainersLeaveWithTheirOwner) {
    int changes = 0;
    console.OptionsChanged.Add([&] { ++changes; });
    auto extra = std::make_shared<DebugOptionContainer>();
    extra->AddButton("Tools", "Reset", [] {});
    console.AddContainer(extra);
    EXPECT_EQ(console.OptionsIn("Tools").size(), 2u);

    // Dropping the last owner is enough to remove the options, so the console does not keep
    // containers alive. Tools goes from Crash and Reset back to Crash.
    extra.reset();
    EXPECT_EQ(console.OptionsIn("Tools").size(), 1u);

    console.RemoveContainer(*options);
    EXPECT_TRUE(console.ListedOptions().empty());
    // The two notices come from adding extra and removing options; the expiry in between sends
    // none, and the fixture's own AddContainer ran before the subscription.
    EXPECT_EQ(changes, 2);
}

} // namespace
