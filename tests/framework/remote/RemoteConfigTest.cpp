/*
 * Checks how texts from a remote configuration are parsed into typed fields. TuningConfig binds
 * keys to its members through slots; SetJsonToConfig finds the slots of a key and writes the
 * parsed value, or leaves the member alone and logs a warning. The table compares all fields at
 * once, so a text that touches the wrong field is noticed as well. The last tests cover unknown
 * keys and the text listing of an ad config.
 */
#include "framework/remote/RemoteConfig.h"
#include "engine/log/Log.h"
#include "framework/ads/AbstractAdConfig.h"
#include "framework/remote/RemoteEnumField.h"
#include "framework/remote/RemoteJSONField.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using framework::RemoteFieldSlot;

// The numbers are repeated in the member list of the "logic" field and must agree with it, since
// the text is turned into a number through that list.
enum class Logic { Random = 0, ByOrder = 1 };

/// One remote field of each parse kind, two of them on the same key.
class TuningConfig : public framework::RemoteConfig {
public:
    // The slots are bound to the members, so reading them shows the current values. Their order is
    // also the order of the values in each expectedJson: timeout, count, flag, logic, levels and
    // the second count.
    std::vector<RemoteFieldSlot> RemoteFields() override {
        return {
            Slot(std::make_shared<framework::RemoteFloatField>("timeout"), m_timeout),
            Slot(std::make_shared<framework::RemoteIntField>("count"), m_count),
            Slot(std::make_shared<framework::RemoteBoolField>("flag"), m_flag),
            Slot(std::make_shared<framework::RemoteEnumField>(
                     "logic", framework::EnumMembers{{"Random", 0}, {"ByOrder", 1}}),
                 m_logic),
            Slot(std::make_shared<framework::RemoteJSONField<std::vector<int>>>("levels"), m_levels),
            Slot(std::make_shared<framework::RemoteIntField>("count"), m_countCopy),
        };
    }

    float m_timeout = 30.0f;
    int m_count = 7;
    bool m_flag = false;
    Logic m_logic = Logic::Random;
    std::vector<int> m_levels{1};
    // Shares the key "count" with m_count, so one text has to set both: " -12 " turns each 7 into
    // -12.
    int m_countCopy = 7;
};

struct ParseCase {
    const char* key;
    const char* text;
    const char* expectedJson; // every field's JSON after the set, joined by spaces
};

// For an untouched config this gives "30.0 7 false 0 [1] 7", the text each rejected row of the
// table expects.
std::string FieldsJson(TuningConfig& config) {
    std::string joined;
    for (const RemoteFieldSlot& slot : config.RemoteFields()) {
        joined += (joined.empty() ? "" : " ") + slot.json().dump();
    }
    return joined;
}

class RemoteParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RemoteParseTest, AParsedTextSetsTheFieldAndAnyOtherLeavesItAsItWas) {
    const ParseCase& c = GetParam();
    engine::LogCapture log;
    TuningConfig config;
    const std::string before = FieldsJson(config);
    config.SetJsonToConfig(c.key, c.text);
    EXPECT_EQ(FieldsJson(config), c.expectedJson);
    // The warning must appear exactly when nothing changed. A row whose text parses to the
    // default, such as "7" for count, would break this check, because it changes nothing and yet
    // gives no warning.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is not a value of the key"), before == c.expectedJson);
}

// Floats accept thousands separators, a trailing sign, a leading currency sign, and parentheses
// for a negative number: " (2.5e1) " is -25. Integers refuse the separator, and 2147483648 is one
// above the largest 32-bit value. Booleans ignore case and outer spaces, while enum names must
// match in case. The currency literal is split in two because a hex escape would otherwise take
// the digit 3 as part of itself.
INSTANTIATE_TEST_SUITE_P(Kinds, RemoteParseTest,
                         ::testing::Values(ParseCase{"timeout", "45.5", "45.5 7 false 0 [1] 7"},
                                           ParseCase{"timeout", "1,000", "1000.0 7 false 0 [1] 7"},
                                           ParseCase{"timeout", " (2.5e1) ", "-25.0 7 false 0 [1] 7"},
                                           ParseCase{"timeout",
                                                     "\xC2\xA4"
                                                     "3.5-",
                                                     "-3.5 7 false 0 [1] 7"},
                                           ParseCase{"timeout", "abc", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"timeout", ".5.", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"count", " -12 ", "30.0 -12 false 0 [1] -12"},
                                           ParseCase{"count", "1,000", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"count", "2147483648", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"flag", " TRUE ", "30.0 7 true 0 [1] 7"},
                                           ParseCase{"flag", "yes", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"logic", "ByOrder", "30.0 7 false 1 [1] 7"},
                                           ParseCase{"logic", "byorder", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"levels", "[3, 4]", "30.0 7 false 0 [3,4] 7"},
                                           ParseCase{"levels", "   ", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"levels", "{\"a\": 1}", "30.0 7 false 0 [1] 7"},
                                           ParseCase{"levels", "[3,", "30.0 7 false 0 [1] 7"}));

TEST(RemoteConfigTest, AKeyNoFieldCarriesChangesNothing) {
    engine::LogCapture log;
    TuningConfig config;
    // Keys are compared with case, so "Timeout" finds no field. Unlike a bad value, an unknown key
    // leaves no log entry at all.
    config.SetJsonToConfig("Timeout", "5");
    EXPECT_EQ(config.m_timeout, 30.0f);
    EXPECT_EQ(log.Entries().size(), 0u);
}

/// The ad config as a concrete asset.
class AdConfig : public framework::AbstractAdConfig {};

TEST(RemoteConfigTest, ConfigJsonOfAnUntouchedAdConfigListsItsThreeKeys) {
    AdConfig config;
    // Each line ends with a space before the line break, which the exact comparison includes.
    EXPECT_EQ(config.GetConfigJson(), "interstitial_timeout - 30.0 \n"
                                      "ads_inter_load_timeout - 10.0 \n"
                                      "ads_banner_load_timeout - 10.0 \n");
    config.SetJsonToConfig("ads_inter_load_timeout", "0.3");
    EXPECT_FLOAT_EQ(config.AdsInterLoadTimeout(), 0.3f);
    // The float is printed in its short form, 0.3, and not with the extra digits it would show
    // when widened to a double.
    EXPECT_NE(config.GetConfigJson().find("ads_inter_load_timeout - 0.3 \n"), std::string::npos);
}

} // namespace
