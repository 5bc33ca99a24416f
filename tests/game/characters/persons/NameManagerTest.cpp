/*
 * Checks the built-in name list, the drawing of unrepeated names cut to a length in characters,
 * and the fallback name of a player. The draws run on a seeded engine::Random, and the set of used
 * names is filled by the test between calls.
 */
#include "game/characters/NameManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"

namespace {

using game::NameManager;

/// Characters (code points) of UTF-8 text.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char c : text) {
        // A UTF-8 continuation byte has the form 10xxxxxx, so masking it with 0xC0 leaves 0x80;
        // skipping those counts each character once. "李白" is 6 bytes and gives 2.
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

TEST(NameManagerTest, TheListHoldsAFewHundredShortNamesInManyScripts) {
    const std::vector<std::string> names = NameManager::Names();
    EXPECT_GE(names.size(), 300u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    bool cjk = false;
    for (const std::string& name : names) {
        ASSERT_FALSE(name.empty());
        EXPECT_LE(CodePoints(name), 12u) << name;
        cjk = cjk || CodePoints(name) < name.size();
    }
    EXPECT_TRUE(cjk);
}

TEST(NameManagerTest, NamesDrawnInARunNeverRepeatAndAreCutByCharacters) {
    engine::Random::InitState(3);
    // Long names whose cut forms are what gets handed out and remembered.
    const std::string list = "Bartholomew-the-Great,Bartholomew-the-Small,Иван-Грозный-Третий,"
                             "李白杜甫王维孟浩然白居易苏轼辛弃疾,Mia";
    std::set<std::string> used;
    // The five entries cut to four distinct names, so at least four of the eight draws must be
    // numbered ones.
    for (int i = 0; i < 8; ++i) {
        const std::string name = NameManager::GetRandomName(12, &used, list);
        EXPECT_LE(CodePoints(name), 12u) << name;
        EXPECT_FALSE(used.contains(name)) << name;
        // The caller records the name: had the draw put it in the set, the check above would fail.
        used.insert(name);
    }
    // The two Bartholomews cut to one name; the list is then used up and numbered names follow.
    EXPECT_TRUE(used.contains("Bartholomew-"));
    EXPECT_TRUE(used.contains("Иван-Грозный"));
    EXPECT_TRUE(used.contains("李白杜甫王维孟浩然白居易"));
    EXPECT_EQ(used.size(), 8u);
    EXPECT_EQ(NameManager::FirstCharacters("李白杜甫", 2), "李白");
}

TEST(NameManagerTest, ThePlayerIsYouWhenItHasNoNickname) {
    EXPECT_EQ(NameManager::GetPlayerName("   "), "you");
    EXPECT_EQ(NameManager::GetPlayerName(""), "you");
    EXPECT_EQ(NameManager::GetPlayerName("Zed"), "Zed");
}

} // namespace
