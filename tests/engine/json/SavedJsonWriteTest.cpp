/*
 * Checks the exact text that SavedJson::Write makes from objects whose static Describe lists their
 * members, and in several tests feeds that text to SavedJson::Read to see that the values survive.
 * Profile from TestModels.h covers nesting, reactive values and a list of polymorphic elements,
 * while small local structs isolate numbers, strings and dates. Where a bad value is expected to
 * be logged, a LogCapture is created before Write runs, because it has to be alive when the
 * message is sent.
 */
#include "TestModels.h"

#include "engine/json/SavedJson.h"
#include "engine/log/Log.h"
#include "engine/time/ManualDateTimeClock.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace testmodels;

// Sets only part of the profile, so the expected text also pins defaults: the profile's Id stays
// unset, SoundEnabled stays true and FailsCount stays 4. The two things differ in class so that
// the list needs a tag on both elements.
Profile FilledProfile() {
    Profile profile;
    profile.CurrentTimeBonus.AddPercentes = 0.1f;
    profile.CurrentTimeBonus.EndTime = 638000000000000000;
    profile.CurrentLevelNumber = 3;
    profile.CurrentLevelIndex.SetValue(2);
    profile.PlayTime = 1.0f;
    profile.PassedIds = {"a", "b"};
    // The Id is not assigned here because the Coin constructor already sets it to "Coins"; Slotted
    // has no default Id and needs one below.
    auto coin = std::make_shared<Coin>();
    coin->SetValue(150);
    auto slotted = std::make_shared<Slotted>();
    slotted->Id = "axe";
    slotted->SlotIndex = 2;
    slotted->SetValue(1);
    profile.Items() = {coin, slotted};
    return profile;
}

// Member order follows Profile::Describe. The unset optional Id between CurrentLevelIndex and
// Notification is missing, yet the empty Notification is written, because an empty string is still
// a value. The things put their own members before Id, ReactiveValue and Value since their
// Describe calls Base last. Changing the order in a Describe means changing this text too.
const char* const FilledProfileText = R"({
  "CurrentTimeBonus": {
    "AddPercentes": 0.1,
    "EndTime": 638000000000000000
  },
  "IsBonusTimeActive": {
    "Value": false,
    "HasValue": true
  },
  "CurrentLevelNumber": 3,
  "CurrentLevelIndex": {
    "Value": 2,
    "HasValue": true
  },
  "Notification": "",
  "PlayTime": 1.0,
  "SoundEnabled": true,
  "LastGameTime": "0001-01-01T00:00:00",
  "LastCurrentTime": "00:00:00",
  "PassedIds": [
    "a",
    "b"
  ],
  "Items": [
    {
      "$type": "Test.Items.Coin, Test.Module",
      "IsEquipable": false,
      "Id": "Coins",
      "ReactiveValue": {
        "Value": 150.0,
        "HasValue": true
      },
      "Value": 150.0
    },
    {
      "$type": "Test.Items.Config+Slotted, Test.Other",
      "SlotIndex": 2,
      "IsEquipable": true,
      "Id": "axe",
      "ReactiveValue": {
        "Value": 1.0,
        "HasValue": true
      },
      "Value": 1.0
    }
  ],
  "FailsCount": 4
})";

TEST(SavedJsonWriteTest, WritesDeclaredMembersInOrderWithTagsOnDerivedElementsAndNoneLeftOut) {
    EXPECT_EQ(engine::SavedJson::Write(FilledProfile()), FilledProfileText);
}

// Both lists are empty, so no thing can contribute an Id and the only possible source is the
// profile's own unset one. The search text includes both quotes, which keeps "PassedIds" from
// matching.
TEST(SavedJsonWriteTest, AFreshObjectWritesEmptyListsAndLeavesUnsetStringsOut) {
    const std::string text = engine::SavedJson::Write(Profile());
    EXPECT_NE(text.find("\n  \"PassedIds\": [],\n  \"Items\": [],\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"Id\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Notification\": \"\""), std::string::npos) << text;
}

/// One float and one double member, to see the number forms in place.
struct Numbers {
    float Single = 0;
    double Double = 0;
    static void Describe(engine::JsonMembers<Numbers>& m) {
        m.Field("Single", &Numbers::Single).Field("Double", &Numbers::Double);
    }
};

// A float has to be shortened as a float: 0.1f widened to double first would show digits such as
// 0.10000000149. Whole numbers keep a ".0", also in the mantissa of an exponent form, so 1e-7
// becomes "1.0e-07".
TEST(SavedJsonWriteTest, FloatingValuesAreShortestAtTheirOwnPrecisionAndAlwaysShowAFraction) {
    struct Case {
        float single;
        double dbl;
        const char* singleText;
        const char* doubleText;
    };
    const Case cases[] = {
        {0.1f, 0.1, "0.1", "0.1"},
        {1.0f, 1.0, "1.0", "1.0"},
        {0.0f, 100.0, "0.0", "100.0"},
        {1e-7f, 1e-7, "1.0e-07", "1.0e-07"},
        {3.4028235e38f, 1.7976931348623157e308, "3.4028235e+38", "1.7976931348623157e+308"},
        {16777216.0f, 123456789.125, "16777216.0", "123456789.125"},
        {-2.5f, -0.30000000000000004, "-2.5", "-0.30000000000000004"},
    };
    for (const Case& test : cases) {
        const std::string text = engine::SavedJson::Write(Numbers{test.single, test.dbl});
        EXPECT_EQ(text, std::string("{\n  \"Single\": ") + test.singleText +
                            ",\n  \"Double\": " + test.doubleText + "\n}");
        Numbers back;
        ASSERT_TRUE(engine::SavedJson::Read(text, back, "numbers"));
        // Comparing the bytes demands the same bit pattern, whereas a plain equality check would
        // accept -0.0 for 0.0.
        EXPECT_EQ(std::memcmp(&back.Single, &test.single, sizeof(float)), 0) << test.singleText;
        EXPECT_EQ(back.Double, test.dbl) << test.doubleText;
    }
}

// JSON has no number form for NaN or infinity, so 0.0 takes their place and the object keeps both
// members. The warning carries the member name, which is what lets someone find the bad value.
TEST(SavedJsonWriteTest, NonFiniteNumbersAreWrittenAsZeroAndLogged) {
    engine::LogCapture log;
    const std::string text =
        engine::SavedJson::Write(Numbers{std::numeric_limits<float>::quiet_NaN(), 1.0 / 0.0});
    EXPECT_EQ(text, "{\n  \"Single\": 0.0,\n  \"Double\": 0.0\n}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Single'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Double'"));
}

struct Texts {
    std::string Text;
    std::vector<std::string> List;
    static void Describe(engine::JsonMembers<Texts>& m) {
        m.Field("Text", &Texts::Text).Field("List", &Texts::List);
    }
};

TEST(SavedJsonWriteTest, StringsUseStandardEscapesAndKeepNonAscii) {
    Texts texts{"quote \" backslash \\ slash / tab \t line \n return \r bell \x07 Grüße ✓ 🎮", {}};
    const std::string text = engine::SavedJson::Write(texts);
    EXPECT_EQ(text,
              "{\n  \"Text\": \"quote \\\" backslash \\\\ slash / tab \\t line \\n return \\r bell \\u0007 "
              "Grüße ✓ 🎮\",\n  \"List\": []\n}");
    Texts back;
    ASSERT_TRUE(engine::SavedJson::Read(text, back, "texts"));
    EXPECT_EQ(back.Text, texts.Text);
}

TEST(SavedJsonWriteTest, InvalidUtf8IsReplacedSoTheTextStillReadsBack) {
    engine::LogCapture log;
    // The bytes cover three kinds of damage: a lead byte C3 followed by "(" instead of a
    // continuation byte, the surrogate ED A0 80, which UTF-8 forbids, and E2 82, a three-byte
    // sequence cut short at the end of the string. The list entry FF can never occur in UTF-8.
    const Texts texts{"ok \xC3\x28 \xED\xA0\x80 end\xE2\x82", {"\xFF"}};
    const std::string text = engine::SavedJson::Write(texts);
    Texts back;
    ASSERT_TRUE(engine::SavedJson::Read(text, back, "texts")) << text;
    // EF BF BD is the replacement character U+FFFD, and one is expected for each bad byte: one for
    // C3, three for ED A0 80 and two for E2 82. The "(" after C3 is valid on its own and has to
    // survive.
    EXPECT_EQ(back.Text, "ok \xEF\xBF\xBD( \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(back.List, std::vector<std::string>{"\xEF\xBF\xBD"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UTF-8"));
}

// When is left unset by the test, which gives a date of unspecified kind beside the UTC and the
// local one. The two spans cover a positive value with days and a negative one.
struct Moments {
    engine::DateTime When;
    engine::DateTime Utc;
    engine::DateTime Local;
    engine::TimeSpan Span;
    engine::TimeSpan Negative;
    static void Describe(engine::JsonMembers<Moments>& m) {
        m.Field("When", &Moments::When)
            .Field("Utc", &Moments::Utc)
            .Field("Local", &Moments::Local)
            .Field("Span", &Moments::Span)
            .Field("Negative", &Moments::Negative);
    }
};

TEST(SavedJsonWriteTest, DatesAndSpansUseTheirTextForms) {
    // The one-hour span matches the "+01:00" expected on Local. The clock is a named object so
    // that it lives until the test ends, across both writes and the read.
    const engine::ManualDateTimeClock clock(0, engine::TimeSpan(1, 0, 0));
    Moments moments;
    moments.Utc = engine::DateTime(2025, 3, 9, 7, 5, 3, 120, engine::DateTimeKind::Utc);
    moments.Local = engine::DateTime(2025, 3, 9, 8, 5, 3, 0, engine::DateTimeKind::Local);
    moments.Span = engine::TimeSpan(2, 3, 4, 5, 600);
    moments.Negative = -engine::TimeSpan(0, 0, 30);
    const std::string text = engine::SavedJson::Write(moments);
    // Date fractions lose their trailing zeros, so 120 ms gives ".12" and 0 ms gives no fraction
    // at all. Span fractions are padded to seven digits instead, so 600 ms gives ".6000000". The
    // kind shows in the suffix: "Z" for UTC, an offset for local and nothing for unspecified.
    EXPECT_EQ(text, R"({
  "When": "0001-01-01T00:00:00",
  "Utc": "2025-03-09T07:05:03.12Z",
  "Local": "2025-03-09T08:05:03+01:00",
  "Span": "2.03:04:05.6000000",
  "Negative": "-00:00:30"
})");
    Moments back;
    ASSERT_TRUE(engine::SavedJson::Read(text, back, "moments"));
    // Writing the values again compares all five members at once, so a loss in any of them while
    // reading would show up as different text.
    EXPECT_EQ(engine::SavedJson::Write(back), text);
    EXPECT_EQ(back.Utc.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(back.Local.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(back.When.Kind(), engine::DateTimeKind::Unspecified);
}

/// Not marked as a saved class, so it has no tag to write.
class Stray final : public Thing {
public:
    bool IsEquipable() const override { return false; }
};

// The null keeps the position of the element, so later elements do not shift, and the Coin after
// it must still be written in full. The failure is logged as an error but does not stop the write.
TEST(SavedJsonWriteTest, AnElementOfAClassThatIsNotSavedIsWrittenAsNullAndLogged) {
    Profile profile;
    profile.Items() = {std::make_shared<Stray>(), std::make_shared<Coin>()};
    engine::LogCapture log;
    const std::string text = engine::SavedJson::Write(profile);
    EXPECT_NE(text.find("\"Items\": [\n    null,\n    {\n      \"$type\": \"Test.Items.Coin, Test.Module\""),
              std::string::npos)
        << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a saved class"));
}

} // namespace
