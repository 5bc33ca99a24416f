/*
 * Checks how a content catalog is read: which entries are refused, what is reported about them,
 * and how the good ones are found. Two parameterised suites drive most of it, one with broken
 * catalog entries and one with file paths that must not be used. Each case writes a catalog into a
 * temporary ContentFixture, loads it and compares the problem's field and message. The path suite
 * goes one step further and loads the refused asset through an AssetDatabase, to see the same
 * reason reach the handle.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ContentFixture;
using testing::Describe;

// Has the accepted form of an id, 32 lower-case hex digits. The cases below show the upper-case
// and the short form being refused, and an address of this form as well.
constexpr const char* SomeId = "00112233445566778899aabbccddeeff";

struct EntryCase {
    // Becomes the last part of the test's name, so it must be unique in its suite and made of
    // letters and digits.
    const char* name;
    std::vector<nlohmann::json> entries;
    // The path of the faulty place inside the catalog's JSON, counting entries from 0:
    // "/entries/1/id" is the id of the second entry.
    std::string field;
    // Matched as a part of the reported message, so a case may give just the words that matter to
    // it.
    std::string message;
    // Tells a dropped entry from one that is kept despite its problem. Entries without a usable
    // key or type, and later duplicates, are dropped; an unknown member, bad labels or a missing
    // file leave the entry in the catalog.
    std::size_t entriesKept;
};

class CatalogEntryProblems : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CatalogEntryProblems, AreReportedNamingTheCatalogFileAndTheEntry) {
    const EntryCase& param = GetParam();
    ContentFixture content;
    // The file exists, so a case that points to it meets no second problem and the count of
    // exactly one holds.
    content.Write("a.txt", "a");
    content.Catalog(param.entries);

    std::vector<ContentProblem> problems;
    const AssetCatalog catalog = AssetCatalog::Load(content.Dir(), "catalog.json", problems);

    // Stops the test here on a wrong count, since the lines below read the first problem.
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "catalog.json");
    EXPECT_EQ(problems[0].field, param.field);
    EXPECT_NE(problems[0].message.find(param.message), std::string::npos) << problems[0].message;
    EXPECT_EQ(catalog.Entries().size(), param.entriesKept);
}

nlohmann::json Text(const std::string& address) {
    return ContentFixture::Entry(address, "Text", "a.txt");
}

// Works on its own copy of the entry and adds or replaces one member, so calls can be nested to
// set several.
nlohmann::json WithMember(nlohmann::json entry, const std::string& member, nlohmann::json value) {
    entry[member] = std::move(value);
    return entry;
}

// The duplicate cases expect 1 of their two entries to survive, and the first user of the key
// wins. The report names the second entry, as in "/entries/1/address".
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogEntryProblems,
    ::testing::Values(
        EntryCase{"DuplicateAddress",
                  {Text("A"), Text("A")},
                  "/entries/1/address",
                  "entry 1 ('A'): duplicate address 'A', first used by entry 0",
                  1},
        EntryCase{"DuplicateId",
                  {WithMember(Text("A"), "id", SomeId), WithMember(Text("B"), "id", SomeId)},
                  "/entries/1/id",
                  "duplicate id",
                  1},
        EntryCase{"DuplicateResource",
                  {WithMember(Text("A"), "resource", "R"), WithMember(Text("B"), "resource", "R")},
                  "/entries/1/resource",
                  "duplicate resource 'R'",
                  1},
        EntryCase{"UpperCaseId",
                  {WithMember(Text("A"), "id", "00112233445566778899AABBCCDDEEFF")},
                  "/entries/0/id",
                  "entry 0 ('A'): malformed id",
                  0},
        EntryCase{"ShortId", {WithMember(Text("A"), "id", "0011")}, "/entries/0/id", "malformed id", 0},
        EntryCase{"AddressShapedLikeAnId", {Text(SomeId)}, "/entries/0/address", "form of an asset id", 0},
        EntryCase{"NoType", {{{"address", "A"}, {"file", "a.txt"}}}, "/entries/0/type", "needs a 'type'", 0},
        EntryCase{"NoKey",
                  {{{"type", "Text"}, {"file", "a.txt"}}},
                  "/entries/0",
                  "needs an 'address' or an 'id'",
                  0},
        EntryCase{"NotAnObject", {"A"}, "/entries/0", "must be an object", 0},
        EntryCase{"UnknownMember",
                  {WithMember(Text("A"), "lables", {"Preload"})},
                  "/entries/0/lables",
                  "unknown member 'lables'",
                  1},
        EntryCase{"LabelsNotStrings",
                  {WithMember(Text("A"), "labels", {1})},
                  "/entries/0/labels",
                  "array of non-empty strings",
                  1},
        EntryCase{"NoFile", {{{"address", "A"}, {"type", "Text"}}}, "/entries/0/file", "needs a 'file'", 1},
        EntryCase{"MissingFile",
                  {ContentFixture::Entry("A", "Text", "missing.txt")},
                  "/entries/0/file",
                  "entry 0 ('A'): the file 'missing.txt' does not exist",
                  1}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

struct PathCase {
    const char* name;
    std::string file;
    // Expected twice: in the catalog's problem and in the reason with which the load fails.
    std::string message;
};

class RefusedFiles : public ::testing::TestWithParam<PathCase> {};

TEST_P(RefusedFiles, AreReportedAndTheirLoadsFailWithTheReason) {
    const PathCase& param = GetParam();
    ContentFixture content;
    // The target of the "escape" link really exists, so that case must be refused for where it
    // leads and not for a missing file.
    content.Write(content.Outside() / "secret.txt", "secret");
    content.Write("inside/a.txt", "a");
    std::filesystem::create_directory_symlink(content.Outside(), content.Dir() / "escape");
    // A refused file does not drop the entry, so the address can still be found and its load can
    // fail with the reason.
    content.Catalog({ContentFixture::Entry("Texts/refused", "Text", param.file)});

    LogCapture log;
    Log::SetConsoleEnabled(false);
    AssetDatabase database(content.Dir());
    ASSERT_EQ(database.CatalogProblems().size(), 1u) << Describe(database.CatalogProblems());
    EXPECT_EQ(database.CatalogProblems()[0].field, "/entries/0/file");
    EXPECT_NE(database.CatalogProblems()[0].message.find(param.message), std::string::npos)
        << database.CatalogProblems()[0].message;

    AssetOperationHandle handle = database.LoadAssetAsync("Texts/refused");
    // Poll finishes the pending load without a Time or a frame.
    database.Poll();
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_NE(handle.OperationException().find(param.message), std::string::npos)
        << handle.OperationException();
    EXPECT_EQ(handle.Result().object, nullptr);
}

// A path must pass on its spelling and on the place it resolves to. "inside" is a directory made
// by the fixture's own file and still counts as not existing, because an asset has to be a file.
// The message for "./inside/a.txt" also offers the normal form to write instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFiles,
    ::testing::Values(PathCase{"Parent", "../secret.txt", "must not contain '..'"},
                      PathCase{"ParentInside", "inside/../../secret.txt", "must not contain '..'"},
                      PathCase{"Absolute", "/etc/passwd", "must be relative"},
                      PathCase{"Backslash", "inside\\a.txt", "'/' separators"},
                      PathCase{"NotNormal", "./inside/a.txt", "not in normal form (write 'inside/a.txt')"},
                      PathCase{"DoubleSlash", "inside//a.txt", "not in normal form"},
                      PathCase{"SymlinkOut", "escape/secret.txt", "leads outside the content directory"},
                      PathCase{"Directory", "inside", "does not exist"},
                      PathCase{"Empty", "", "the file is empty"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// The link itself is no fault: "alias" resolves to "real" within the content directory, so what
// counts is where the path ends up.
TEST(AssetCatalog, SymlinkThatStaysInsideIsAccepted) {
    ContentFixture content;
    content.Write("real/a.txt", "a");
    std::filesystem::create_directory_symlink(content.Dir() / "real", content.Dir() / "alias");
    content.Catalog({ContentFixture::Entry("A", "Text", "alias/a.txt")});
    std::vector<ContentProblem> problems;
    const AssetCatalog catalog = AssetCatalog::Load(content.Dir(), "catalog.json", problems);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
    ASSERT_NE(catalog.Find("A"), nullptr);
    EXPECT_TRUE(catalog.Find("A")->fault.empty());
}

TEST(AssetCatalog, FindsByAddressIdLabelAndResource) {
    ContentFixture content;
    content.Write("a.txt", "a");
    // Both entries use the same file without a problem; it is addresses, ids and resource names
    // that must be unique.
    content.Catalog({WithMember(WithMember(ContentFixture::Entry("A", "Text", "a.txt", {"L"}), "id", SomeId),
                                "resource", "R"),
                     ContentFixture::Entry("B", "Text", "a.txt", {"L", "M"})});
    std::vector<ContentProblem> problems;
    const AssetCatalog catalog = AssetCatalog::Load(content.Dir(), "catalog.json", problems);
    ASSERT_TRUE(problems.empty()) << Describe(problems);
    EXPECT_EQ(catalog.Find("A"), catalog.Find(SomeId));
    EXPECT_EQ(catalog.FindResource("R"), catalog.Find("A"));
    // The file path is not a key, so an asset cannot be reached by it.
    EXPECT_EQ(catalog.Find("a.txt"), nullptr);
    EXPECT_EQ(catalog.WithLabel("L").size(), 2u);
    ASSERT_EQ(catalog.WithLabel("M").size(), 1u);
    EXPECT_EQ(catalog.WithLabel("M")[0]->address, "B");
}

TEST(AssetCatalog, UnreadableCatalogIsReportedAndEmpty) {
    // Covers text that does not parse as well as valid JSON of the wrong shape: a list at the top,
    // or an object where the list of entries belongs. Either way Load returns an empty catalog and
    // one problem and does not throw.
    for (const std::string text : {"", "{", "[]", R"({"entries": {}})"}) {
        ContentFixture content;
        content.Write("catalog.json", text);
        std::vector<ContentProblem> problems;
        const AssetCatalog catalog = AssetCatalog::Load(content.Dir(), "catalog.json", problems);
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_EQ(problems[0].file, "catalog.json");
        EXPECT_TRUE(catalog.Entries().empty());
    }
}

} // namespace
} // namespace engine
