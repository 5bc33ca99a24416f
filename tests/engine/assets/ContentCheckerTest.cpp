/*
 * Runs ContentChecker over small content directories and compares the problems it returns, without
 * loading an asset through a database. The fixture supplies a catalog and one model file; a test
 * adds the files it needs, calls Check, and looks at the file, field and message of each problem.
 * The order of the list is part of what is tested, so a change in how the checker walks the
 * directory can break these tests.
 */
#include "engine/assets/ContentChecker.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/TypeRegistry.h"

#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ContentFixture;
using testing::Describe;

/// A config type the checked files may name.
class CheckedConfig : public ConfigAsset {};
// Makes "CheckedConfig" a known type name, so the files using it are not reported for their type.
const TypeRegistration<CheckedConfig> s_checkedConfig =
    TypeRegistration<CheckedConfig>("CheckedConfig").Base<ConfigAsset>();

class ContentCheckerTest : public ::testing::Test {
protected:
    ContentCheckerTest() {
        m_content.Catalog({ContentFixture::Entry("Models/sword", "Text", "models/sword.txt"),
                           ContentFixture::Entry("Configs/shop", "Config", "configs/shop.json")});
        m_content.Write("models/sword.txt", "sword");
    }

    ContentFixture m_content;
};

TEST_F(ContentCheckerTest, CleanContentHasNoProblems) {
    m_content.WriteJson("configs/shop.json",
                        {{"type", "CheckedConfig"},
                         {"fields", {{"m_items", {{{"m_model", {{"$asset", "Models/sword"}}}}}}}}});
    const std::vector<ContentProblem> problems = ContentChecker(m_content.Dir()).Check();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(ContentCheckerTest, DanglingReferenceNamesTheFileAndTheField) {
    // CheckedConfig declares neither m_items nor m_model, so the references must be found by their
    // "$asset" key in the JSON itself. The first item resolves; the second has index 1, which
    // gives the path /fields/m_items/1/m_model.
    m_content.WriteJson("configs/shop.json",
                        nlohmann::json::parse(R"({"type": "CheckedConfig", "fields": {"m_items": [
                            {"m_model": {"$asset": "Models/sword"}},
                            {"m_model": {"$asset": "Models/ghost"}}]}})"));
    const std::vector<ContentProblem> problems = ContentChecker(m_content.Dir()).Check();
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "configs/shop.json");
    EXPECT_EQ(problems[0].field, "/fields/m_items/1/m_model");
    EXPECT_EQ(problems[0].message, "no asset at 'Models/ghost' in catalog.json");
}

TEST_F(ContentCheckerTest, ReportsEveryKindOfFaultWithItsPlace) {
    m_content.WriteJson("configs/shop.json", {{"type", "NoSuchConfig"}});
    // Two malformed references: one whose key is a number, and one with an empty key and an extra
    // member. The slash in "a/b" would read as a separator in a JSON pointer, so the expected path
    // has it escaped as a~1b.
    m_content.WriteJson(
        "scenes/start.json",
        nlohmann::json::parse(R"({"objects": [{"a/b": {"$asset": 5}}, {"x": {"$asset": "", "y": 1}}]})"));
    m_content.Write("levels/broken.json", "{\"level\": ");
    std::filesystem::create_directories(m_content.Outside() / "elsewhere");
    m_content.Write(m_content.Outside() / "elsewhere/hidden.json", "{}");
    // The link lies inside the content directory and its target outside. The target holds valid
    // JSON, so its location is the only thing to report.
    std::filesystem::create_symlink(m_content.Outside() / "elsewhere/hidden.json",
                                    m_content.Dir() / "hidden.json");

    const std::vector<ContentProblem> problems = ContentChecker(m_content.Dir()).Check();
    // One problem each for the link, the broken file and the config type, and two for the scene.
    // The first three files come in path order; the config's type problem is last although
    // configs/ sorts before levels/.
    ASSERT_EQ(problems.size(), 5u) << Describe(problems);
    EXPECT_EQ(problems[0].ToString(),
              "hidden.json: the file 'hidden.json' leads outside the content directory");
    EXPECT_EQ(problems[1].ToString(), "levels/broken.json: not valid JSON");
    EXPECT_EQ(problems[2].file, "scenes/start.json");
    EXPECT_EQ(problems[2].field, "/objects/0/a~1b");
    EXPECT_NE(problems[2].message.find("a reference is written"), std::string::npos);
    EXPECT_EQ(problems[3].field, "/objects/1/x");
    EXPECT_EQ(problems[4].ToString(),
              "configs/shop.json: /type: no config asset type is registered as 'NoSuchConfig'");
}

TEST_F(ContentCheckerTest, AFolderWithItsOwnCatalogIsCheckedAgainstIt) {
    m_content.WriteJson("configs/shop.json", {{"type", "CheckedConfig"}});
    // A catalog.json in a folder makes that folder a content root of its own, with file paths
    // relative to it: "configs/shop.json" here means rigs/configs/shop.json and not the outer file
    // of that name.
    m_content.WriteJson("rigs/catalog.json",
                        {{"entries", {ContentFixture::Entry("Rigs/shop", "Config", "configs/shop.json")}}});
    // Its references name its own assets, which the outer catalog does not have.
    m_content.WriteJson("rigs/configs/shop.json", {{"type", "CheckedConfig"}});
    m_content.WriteJson("rigs/scenes/rig.json", {{"objects", {{{"config", {{"$asset", "Rigs/shop"}}}}}}});
    // "Configs/shop" exists in the outer catalog only, so it must not resolve from inside rigs.
    // The problem still gives the file's path from the outer directory.
    m_content.WriteJson("rigs/scenes/bad.json", {{"objects", {{{"config", {{"$asset", "Configs/shop"}}}}}}});
    const std::vector<ContentProblem> problems = ContentChecker(m_content.Dir()).Check();
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "rigs/scenes/bad.json");
    EXPECT_EQ(problems[0].message, "no asset at 'Configs/shop' in catalog.json");
    const auto roots = ContentChecker(m_content.Dir()).NestedRoots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0].filename(), "rigs");
}

TEST_F(ContentCheckerTest, CatalogProblemsComeFirst) {
    // Replaces the catalog written by the constructor. The path climbs out of the content
    // directory, so the fault lies in the entry itself and is reported at its "file" field.
    m_content.Catalog({ContentFixture::Entry("Models/sword", "Text", "../models/sword.txt")});
    const std::vector<ContentProblem> problems = ContentChecker(m_content.Dir()).Check();
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "catalog.json");
    EXPECT_EQ(problems[0].field, "/entries/0/file");
}

} // namespace
} // namespace engine
