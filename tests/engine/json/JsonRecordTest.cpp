/*
 * Reads and writes a plain struct as a JSON object through the member list that its Describe
 * function supplies. Reading is forgiving: a missing or unfitting value leaves the default and is
 * at most logged, while a document that is not an object is refused. One test per direction covers
 * this, and a round trip joins the two.
 */
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The values leave a gap at 1, so a reader that used positions instead of numbers would not turn 2
// into Hard.
enum class Mode { Easy = 0, Hard = 2 };

/// A configuration record with defaults.
struct LevelConfig {
    int Lives = 3;
    std::string Title = "untitled";
    float Speed = 1.5f;
    Mode Difficulty = Mode::Easy;
    std::vector<int> Steps;
    std::set<std::string> Tags;
    std::map<std::string, int> Prices;
    std::optional<double> Bonus;

    // Ties each JSON name to a member pointer; reading and writing share this one list.
    static void Describe(engine::JsonMembers<LevelConfig>& m) {
        m.Field("Lives", &LevelConfig::Lives)
            .Field("Title", &LevelConfig::Title)
            .Field("Speed", &LevelConfig::Speed)
            .Field("Difficulty", &LevelConfig::Difficulty)
            .Field("Steps", &LevelConfig::Steps)
            .Field("Tags", &LevelConfig::Tags)
            .Field("Prices", &LevelConfig::Prices)
            .Field("Bonus", &LevelConfig::Bonus);
    }
};

TEST(JsonRecordTest, MapsAnObjectByFieldNameKeepingDefaultsForMissingAndWrongValues) {
    // "prices" and "speed" differ in case from the described names and still match. "Lives" and
    // "shield" hold text where a number belongs, and "Extra" matches no field.
    const nlohmann::json remote = nlohmann::json::parse(R"({
        "prices": {"sword": 10, "shield": "free", "bow": 7},
        "Tags": ["b", "a", "b"],
        "Difficulty": 2,
        "Lives": "many",
        "Steps": [1, 2, 3],
        "speed": 2.25,
        "Extra": 1
    })");
    LevelConfig config;
    engine::LogCapture log;
    // Unfitting values do not make the read fail; they show up only as warnings that carry their
    // path.
    EXPECT_TRUE(engine::JsonRecord::Read(remote, config, "remote config"));
    EXPECT_EQ(config.Lives, 3);
    EXPECT_EQ(config.Title, "untitled");
    EXPECT_EQ(config.Speed, 2.25f);
    EXPECT_EQ(config.Difficulty, Mode::Hard);
    EXPECT_EQ(config.Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(config.Tags, (std::set<std::string>{"a", "b"}));
    // Only the bad entry is dropped: "shield" is missing, its neighbours are kept.
    EXPECT_EQ(config.Prices, (std::map<std::string, int>{{"bow", 7}, {"sword", 10}}));
    EXPECT_FALSE(config.Bonus.has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'remote config' at Lives:"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'remote config' at Prices.shield:"));
}

TEST(JsonRecordTest, SomethingOtherThanAnObjectIsRefusedAndLogged) {
    LevelConfig config;
    engine::LogCapture log;
    EXPECT_FALSE(engine::JsonRecord::Read(nlohmann::json::array({1, 2}), config, "levels.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'levels.json'"));
    // The refused read leaves the record as it was.
    EXPECT_EQ(config.Lives, 3);
}

TEST(JsonRecordTest, WritesARecordByFieldName) {
    LevelConfig config;
    config.Steps = {4};
    config.Prices = {{"axe", 5}};
    config.Bonus = 0.5;
    const nlohmann::json written = engine::JsonRecord::Write(config);
    // Compares parsed values, so member order and spacing do not matter. The enum is written as
    // its number and the empty set as an empty array.
    EXPECT_EQ(written,
              nlohmann::json::parse(R"({"Lives": 3, "Title": "untitled", "Speed": 1.5, "Difficulty": 0,
        "Steps": [4], "Tags": [], "Prices": {"axe": 5}, "Bonus": 0.5})"));

    LevelConfig back;
    // Moved off its default of 3, so the check below proves that the read really sets it.
    back.Lives = 0;
    ASSERT_TRUE(engine::JsonRecord::Read(written, back, "round trip"));
    EXPECT_EQ(back.Lives, 3);
    EXPECT_EQ(back.Bonus, 0.5);
}

} // namespace
