/*
 * Checks how SavedJson fills described objects from saved text, both by round trips and from
 * handwritten input. List elements held by pointer carry a "$type" tag that selects the class to
 * create. Problems come in two grades: text that is malformed, nested too deep or not an object
 * fails the whole read and leaves the target untouched, while a single unfitting value is skipped
 * and logged with its path. Members absent from the text keep what the constructor gave them, so
 * several tests start from objects that already hold data.
 */
#include "TestModels.h"

#include "engine/json/SavedJson.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace testmodels;

/// A profile whose constructor already holds list entries, to show that reading appends.
class SeededProfile : public Profile {
public:
    SeededProfile() {
        PassedIds = {"seed"};
        Items().push_back(std::make_shared<Coin>());
    }
    // Adds no members of its own and takes over those of Profile, so both classes read the same
    // text.
    static void Describe(engine::JsonMembers<SeededProfile>& m) { m.Base<Profile>(); }
};

TEST(SavedJsonReadTest, AWrittenProfileReadsBackIntoAFreshObject) {
    Profile original;
    original.CurrentLevelNumber = 7;
    original.CurrentLevelIndex.SetValue(6);
    original.IsBonusTimeActive.SetValue(true);
    original.Id = "player";
    original.PassedIds = {"x"};
    auto slotted = std::make_shared<Slotted>();
    slotted->Id = "axe";
    slotted->SlotIndex = 1;
    slotted->SetValue(2);
    // Two different classes in one list, so the round trip works only if the text records which
    // class each element has.
    original.Items() = {std::make_shared<Coin>(), slotted};
    const std::string text = engine::SavedJson::Write(original);

    Profile back;
    ASSERT_TRUE(engine::SavedJson::Read(text, back, "profile"));
    // Writing the copy again and comparing the texts covers all written members at once; the
    // checks below confirm the concrete classes, which a cast can show.
    EXPECT_EQ(engine::SavedJson::Write(back), text);
    ASSERT_EQ(back.Items().size(), 2u);
    auto* readSlotted = dynamic_cast<Slotted*>(back.Items()[1].get());
    ASSERT_NE(readSlotted, nullptr);
    EXPECT_EQ(readSlotted->SlotIndex, 1);
    EXPECT_EQ(readSlotted->Id, "axe");
    EXPECT_EQ(readSlotted->Value(), 2.0);
    EXPECT_NE(dynamic_cast<Coin*>(back.Items()[0].get()), nullptr);
}

TEST(SavedJsonReadTest, MembersAreMatchedExactlyThenIgnoringCaseInAnyOrderAndUnknownOnesAreIgnored) {
    // Covers names in the wrong case, a nested object with one known and one unknown member, and
    // an unknown member with deep content that has to be skipped as a whole.
    const char* text = R"({
  "Unknown": {"Deep": [1, 2, {"x": null}]},
  "soundenabled": false,
  "CURRENTLEVELNUMBER": 12,
  "currentTimeBonus": {"endtime": 99, "Extra": true},
  "FailsCount": 100
})";
    Profile profile;
    engine::LogCapture log;
    ASSERT_TRUE(engine::SavedJson::Read(text, profile, "profile"));
    EXPECT_FALSE(profile.SoundEnabled);
    EXPECT_EQ(profile.CurrentLevelNumber, 12);
    EXPECT_EQ(profile.CurrentTimeBonus.EndTime, 99);
    // Absent from the nested object, so it keeps its default although its neighbour EndTime was
    // read.
    EXPECT_EQ(profile.CurrentTimeBonus.AddPercentes, 0.0f);
    EXPECT_EQ(profile.FailsCount(), 4) << "a computed member is never read back";
    // Unknown and computed members are passed over without even a warning.
    EXPECT_EQ(log.Entries().size(), 0u);
}

/// Two members whose names differ only in case: each text member goes to its exact match first.
struct CaseTwins {
    int Level = 0;
    int level = 0;
    static void Describe(engine::JsonMembers<CaseTwins>& m) {
        m.Field("Level", &CaseTwins::Level).Field("level", &CaseTwins::level);
    }
};

TEST(SavedJsonReadTest, AnExactNameWinsOverACaselessOne) {
    CaseTwins twins;
    // "level" has an exact match and takes it. "LEVEL" matches neither name exactly, so it falls
    // back to ignoring case and lands on `Level` without overwriting the 2.
    ASSERT_TRUE(engine::SavedJson::Read(R"({"level": 2, "LEVEL": 3})", twins, "twins"));
    EXPECT_EQ(twins.level, 2);
    EXPECT_EQ(twins.Level, 3);
}

TEST(SavedJsonReadTest, MissingMembersKeepDefaultsListsAreAppendedAndReactiveValuesAreSetInPlace) {
    SeededProfile profile;
    // The address is kept to prove that the read fills the existing reactive object. Replacing it
    // would cut off whoever already observes it.
    const StandInReactive<int>* index = &profile.CurrentLevelIndex;
    ASSERT_TRUE(engine::SavedJson::Read(R"({
  "CurrentLevelIndex": {"Value": 5, "HasValue": true},
  "PassedIds": ["a", "b"],
  "Items": [{"$type": "Test.Items.Coin, Test.Module", "Value": 30.0}]
})",
                                        profile, "profile"));
    EXPECT_EQ(&profile.CurrentLevelIndex, index);
    EXPECT_EQ(profile.CurrentLevelIndex.Value(), 5);
    // Exactly one set: the "HasValue" entry next to "Value" must not trigger a second one.
    EXPECT_EQ(profile.CurrentLevelIndex.Sets(), 1);
    EXPECT_EQ(profile.PassedIds, (std::vector<std::string>{"seed", "a", "b"}));
    // Index 0 is the coin from the constructor; the one from the text is appended at index 1.
    ASSERT_EQ(profile.Items().size(), 2u);
    auto* read = dynamic_cast<Coin*>(profile.Items()[1].get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Id, "Coins") << "the constructor's id stays when the text has none";
    EXPECT_EQ(read->Value(), 30.0);
    // The text names only "Value", yet the coin's reactive copy follows it. The next test depends
    // on this link.
    EXPECT_EQ(read->ReactiveValue.Value(), 30.0);
    EXPECT_EQ(profile.CurrentLevelNumber, 1);
    EXPECT_TRUE(profile.SoundEnabled);
    EXPECT_FALSE(profile.Id.has_value());
}

TEST(SavedJsonReadTest, MembersApplyInTextOrderSoTheLastOneSetsTheAmount) {
    Profile profile;
    // "Value" comes first and sets both amounts to 1.0; "ReactiveValue" then replaces only its own
    // with 9.0. The differing results below show that the text order decides.
    ASSERT_TRUE(engine::SavedJson::Read(R"({"Items": [{"$type": "Test.Items.Coin, Test.Module",
        "Value": 1.0, "ReactiveValue": {"Value": 9.0, "HasValue": true}}]})",
                                        profile, "profile"));
    auto* coin = dynamic_cast<Coin*>(profile.Items().at(0).get());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Value(), 1.0);
    EXPECT_EQ(coin->ReactiveValue.Value(), 9.0);
}

TEST(SavedJsonReadTest, ElementsThatNameNoSavedClassOfTheListAreSkippedWithTheTagNamed) {
    struct Case {
        const char* element;
        const char* logged;
    };
    // Covers an unknown class, a class that is not registered as saved, a known class with the
    // wrong module, a missing tag and an element that is no object. The third row shows that the
    // tag has to match as a whole, module included.
    const Case cases[] = {
        {R"({"$type": "Evil.Process, System", "Id": "x"})", "unknown type tag 'Evil.Process, System'"},
        {R"({"$type": "Test.Items.Unsaved, Test.Module"})",
         "unknown type tag 'Test.Items.Unsaved, Test.Module'"},
        {R"({"$type": "Test.Items.Coin, Other.Module"})", "unknown type tag 'Test.Items.Coin, Other.Module'"},
        {R"({"Id": "untagged"})", "no \"$type\" tag"},
        {R"("text")", "expected an object"},
    };
    for (const Case& test : cases) {
        // The bad element is followed by a null and a valid one. Only the valid one may end up in
        // the list, which shows that reading goes on after a skipped element.
        const std::string text =
            std::string(R"({"Items": [)") + test.element +
            R"(, null, {"$type": "Test.Items.Config+Slotted, Test.Other", "SlotIndex": 3}]})";
        Profile profile;
        engine::LogCapture log;
        ASSERT_TRUE(engine::SavedJson::Read(text, profile, "Some.Model")) << test.element;
        ASSERT_EQ(profile.Items().size(), 1u) << test.element;
        auto* slotted = dynamic_cast<Slotted*>(profile.Items()[0].get());
        ASSERT_NE(slotted, nullptr);
        EXPECT_EQ(slotted->SlotIndex, 3);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, test.logged)) << test.element;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Some.Model' at Items[0]")) << test.element;
    }
    // An unregistered class must not even be constructed on account of its tag.
    EXPECT_EQ(Unsaved::constructed, 0);
}

/// A member declared as a concrete saved class: a tag naming a sibling class does not fit it.
struct OneCoin {
    std::shared_ptr<Coin> Held;
    static void Describe(engine::JsonMembers<OneCoin>& m) { m.Field("Held", &OneCoin::Held); }
};

TEST(SavedJsonReadTest, ATagOfAClassThatIsNotAKindOfTheDeclaredTypeIsSkipped) {
    OneCoin holder;
    engine::LogCapture log;
    ASSERT_TRUE(engine::SavedJson::Read(R"({"Held": {"$type": "Test.Items.Config+Slotted, Test.Other"}})",
                                        holder, "holder"));
    // The tag is a valid one, but Slotted is no kind of Coin, so the pointer stays null instead of
    // receiving an object of the wrong class.
    EXPECT_EQ(holder.Held, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "names no kind of Test.Items.Coin"));

    // Without a tag the declared class itself is created, which works here because the member
    // names a concrete saved class. In the mixed Items list above, a missing tag is an error.
    ASSERT_TRUE(engine::SavedJson::Read(R"({"Held": {"Value": 4.0}})", holder, "holder"));
    ASSERT_NE(holder.Held, nullptr);
    EXPECT_EQ(holder.Held->Value(), 4.0);
}

TEST(SavedJsonReadTest, AMalformedTextFailsWithAMessageAndLeavesTheTargetAsItWas) {
    // Mixes cut-off text, empty text, valid JSON whose top level is no object, a trailing comma
    // and a byte that is not valid UTF-8.
    for (const char* text :
         {"{", "", "[1, 2]", "42", "null", R"({"CurrentLevelNumber": })", R"({"CurrentLevelNumber": 5,})",
          R"({"PassedIds": ["a")", "{\"Id\": \"\xFF\"}"}) {
        SeededProfile profile;
        // Differs from the default and from the 5 in one of the texts, so a value applied before
        // the syntax error was found would show up in the comparison below.
        profile.CurrentLevelNumber = 9;
        const std::string before = engine::SavedJson::Write(profile);
        const engine::JsonReadResult result = engine::SavedJson::Read(text, profile, "profile");
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty()) << text;
        EXPECT_EQ(engine::SavedJson::Write(profile), before) << text;

        std::string error;
        // The variant that creates its own object reports failure as a null pointer and puts the
        // message into the optional string.
        EXPECT_EQ(engine::SavedJson::ReadNew<Profile>(text, "profile", &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SavedJsonReadTest, ATextNestedTooDeepIsOneNamedErrorNotACrash) {
    // Arrays and objects are tried separately, since both can nest and both must count towards the
    // limit.
    for (const std::string& open : {std::string("["), std::string("{\"a\":")}) {
        std::string text = "{\"PassedIds\": ";
        // With 100000 levels, a reader that recursed without a limit could exhaust the stack,
        // which would end the process instead of failing a check.
        for (int level = 0; level < 100000; ++level) {
            text += open;
        }
        SeededProfile profile;
        const std::string before = engine::SavedJson::Write(profile);
        const engine::JsonReadResult result = engine::SavedJson::Read(text, profile, "profile");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("nested deeper than"), std::string::npos) << result.error;
        EXPECT_LT(result.error.size(), 200u) << "the message quotes no more than an excerpt";
        EXPECT_EQ(engine::SavedJson::Write(profile), before);
    }
    // A closed deep text is refused the same way, and nesting within the limit still reads.
    std::string deep = "{\"PassedIds\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The temporary profile lives until the end of this full expression, long enough for the read
    // to use it.
    EXPECT_FALSE(engine::SavedJson::Read(deep, *std::make_shared<Profile>(), "profile").ok);
    Profile shallow;
    // Brackets inside a string do not count as nesting, and the four real levels under the unknown
    // "Other" are within the limit.
    EXPECT_TRUE(
        engine::SavedJson::Read(R"({"PassedIds": ["[[[[{{{{"], "Other": [[[["x"]]]]})", shallow, "profile")
            .ok);
}

TEST(SavedJsonReadTest, AValueOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    // Each value but two misses its member's type or range: 2.5 is not whole, 1e300 does not fit a
    // float, and "yesterday" is no date. "LastCurrentTime" is a valid ten minutes, and
    // "SoundEnabled" comes last to show that reading reaches the end.
    const char* text = R"({
  "CurrentLevelNumber": "five",
  "CurrentLevelIndex": {"Value": 2.5, "HasValue": true},
  "PlayTime": 1e300,
  "Id": 5,
  "LastGameTime": "yesterday",
  "LastCurrentTime": "00:10:00",
  "PassedIds": ["a", 1, "b"],
  "CurrentTimeBonus": [],
  "SoundEnabled": false
})";
    Profile profile;
    engine::LogCapture log;
    ASSERT_TRUE(engine::SavedJson::Read(text, profile, "profile"));
    EXPECT_EQ(profile.CurrentLevelNumber, 1);
    EXPECT_EQ(profile.CurrentLevelIndex.Value(), 0);
    EXPECT_EQ(profile.PlayTime, 0.0f);
    EXPECT_FALSE(profile.Id.has_value());
    EXPECT_EQ(profile.LastGameTime, engine::DateTime());
    EXPECT_EQ(profile.LastCurrentTime, engine::TimeSpan(0, 10, 0));
    // Only the number at index 1 is dropped, and the warning names that index; the strings around
    // it are kept.
    EXPECT_EQ(profile.PassedIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(profile.SoundEnabled);
    for (const char* path : {"at CurrentLevelNumber:", "at CurrentLevelIndex:", "at PlayTime:", "at Id:",
                             "at LastGameTime:", "at PassedIds[1]:", "at CurrentTimeBonus:"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, path)) << path;
    }
}

TEST(SavedJsonReadTest, AReactiveValueAlsoReadsFromABareValueAndANullClearsAnOptional) {
    Profile profile;
    profile.Id = "old";
    // A bare 4 works like an object holding "Value": 4. An empty object names no value, so nothing
    // is set at all, and null empties the optional that held "old".
    ASSERT_TRUE(engine::SavedJson::Read(R"({"CurrentLevelIndex": 4, "IsBonusTimeActive": {}, "Id": null})",
                                        profile, "profile"));
    EXPECT_EQ(profile.CurrentLevelIndex.Value(), 4);
    EXPECT_EQ(profile.IsBonusTimeActive.Sets(), 0);
    EXPECT_FALSE(profile.Id.has_value());
}

/// A reactive value with virtual members, held by pointer as a reactive library may hand it out.
class VirtualReactive : public StandInReactive<double> {
public:
    virtual ~VirtualReactive() = default;
};

// One pointer is filled and one is null, to cover both cases when writing and when reading.
struct HeldReactive {
    std::shared_ptr<VirtualReactive> Amount = std::make_shared<VirtualReactive>();
    std::shared_ptr<VirtualReactive> Missing;
    static void Describe(engine::JsonMembers<HeldReactive>& m) {
        m.Field("Amount", &HeldReactive::Amount).Field("Missing", &HeldReactive::Missing);
    }
};

TEST(SavedJsonReadTest, AReactiveValueHeldByPointerIsWrittenAndFilledInPlace) {
    HeldReactive held;
    held.Amount->SetValue(2.5);
    const std::string text = engine::SavedJson::Write(held);
    // The null pointer is left out of the text entirely instead of being written as null.
    EXPECT_EQ(text, "{\n  \"Amount\": {\n    \"Value\": 2.5,\n    \"HasValue\": true\n  }\n}");

    HeldReactive back;
    const VirtualReactive* existing = back.Amount.get();
    ASSERT_TRUE(engine::SavedJson::Read(text, back, "held"));
    // The object behind the pointer is filled, not swapped for a new one, so other holders of the
    // pointer see the value.
    EXPECT_EQ(back.Amount.get(), existing);
    EXPECT_EQ(back.Amount->Value(), 2.5);
    EXPECT_EQ(back.Missing, nullptr);
}

TEST(SavedJsonReadTest, IntegersKeepTheirRangeAndWholeFloatsAreAccepted) {
    struct Wide {
        std::int64_t Big = 0;
        std::uint8_t Small = 0;
        int Whole = 0;
        static void Describe(engine::JsonMembers<Wide>& m) {
            m.Field("Big", &Wide::Big).Field("Small", &Wide::Small).Field("Whole", &Wide::Whole);
        }
    };
    Wide wide;
    engine::LogCapture log;
    // 9223372036854775807 is the largest 64-bit signed value and would be rounded if it passed
    // through a double. 256 is one above the range of an 8-bit unsigned integer, so Small keeps 0
    // and a warning is logged. 5.0 has no fraction and is accepted as 5.
    ASSERT_TRUE(
        engine::SavedJson::Read(R"({"Big": 9223372036854775807, "Small": 256, "Whole": 5.0})", wide, "w"));
    EXPECT_EQ(wide.Big, 9223372036854775807);
    EXPECT_EQ(wide.Small, 0);
    EXPECT_EQ(wide.Whole, 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "at Small:"));
    // Now one above the 64-bit maximum, and a number with a fraction: both members keep the values
    // from the first read, and the read as a whole still succeeds.
    ASSERT_TRUE(engine::SavedJson::Read(R"({"Big": 9223372036854775808, "Whole": 2.5})", wide, "w"));
    EXPECT_EQ(wide.Big, 9223372036854775807);
    EXPECT_EQ(wide.Whole, 5);
}

TEST(SavedJsonReadTest, ReadNewMakesAFreshObject) {
    // The error argument is left out here, so a caller may rely on the returned pointer alone.
    // Members not in the text have their constructor defaults.
    std::shared_ptr<Profile> profile =
        engine::SavedJson::ReadNew<Profile>(R"({"CurrentLevelNumber": 3})", "p");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->CurrentLevelNumber, 3);
    EXPECT_TRUE(profile->SoundEnabled);
}

} // namespace
