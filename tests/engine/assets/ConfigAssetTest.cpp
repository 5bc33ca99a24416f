/*
 * Checks how config files become objects: the JSON names a registered type, its fields are read,
 * and references to other assets are resolved. A test writes its files, opens an AssetDatabase on
 * the fixture's directory, starts a load and calls Poll, which finishes it. The outcome is read
 * from the handle and from a LogCapture, made before the load so that it sees the messages. A
 * fault in one field logs an error and the load goes on, while a fault in the file or an exception
 * out of Read fails the load.
 */
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"

#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ContentFixture;

// Becomes the "id" of the greeting entry, so a reference can name that text by this id as well as
// by its address "Texts/greeting".
constexpr const char* GreetingId = "0123456789abcdef0123456789abcdef";

/// A config with a plain field, references loaded with it and references loaded later.
class SampleConfig : public ConfigAsset {
public:
    int m_count = 0;
    std::shared_ptr<TextAsset> m_greeting;
    std::shared_ptr<SampleConfig> m_next;
    AssetReference m_later;
    std::vector<std::shared_ptr<TextAsset>> m_texts;
    std::vector<AssetReference> m_laterList;

    // A field missing from the file keeps its default without an error:
    // ListsAreReadElementByElement writes two of these six and expects one logged error, for its
    // unknown key. The name passed to ReadField also ends the path in messages, as in
    // "/fields/m_count".
    void Read(const nlohmann::json& fields, AssetReadContext& context) override {
        context.ReadField(fields, "m_count", m_count);
        context.ReadField(fields, "m_greeting", m_greeting);
        context.ReadField(fields, "m_next", m_next);
        context.ReadField(fields, "m_later", m_later);
        context.ReadField(fields, "m_texts", m_texts);
        context.ReadField(fields, "m_laterList", m_laterList);
    }
};

/// A config that converts its fields itself, the throwing way.
class StrictConfig : public ConfigAsset {
public:
    int m_count = 0;
    // at() throws on a missing key and get<int>() on a value of another kind. Neither is caught
    // here, so the exception leaves Read.
    void Read(const nlohmann::json& fields, AssetReadContext&) override {
        m_count = fields.at("m_count").get<int>();
    }
};

// Registered during static initialization, so that the "type" in a file can be looked up by this
// name. A registered type that is not a config asset is refused, as the NotAConfig case shows.
const TypeRegistration<SampleConfig> s_sampleConfig =
    TypeRegistration<SampleConfig>("SampleConfig").Base<ConfigAsset>();
const TypeRegistration<StrictConfig> s_strictConfig =
    TypeRegistration<StrictConfig>("StrictConfig").Base<ConfigAsset>();

nlohmann::json Ref(const std::string& key) {
    return {{"$asset", key}};
}

class ConfigAssetTest : public ::testing::Test {
protected:
    // The catalog lists configs a and b before their files exist; each test writes the ones it
    // loads. Entry takes no id, so it is added to the JSON afterwards.
    ConfigAssetTest() {
        Log::SetConsoleEnabled(false);
        nlohmann::json greeting = ContentFixture::Entry("Texts/greeting", "Text", "texts/greeting.txt");
        greeting["id"] = GreetingId;
        m_content.Catalog({greeting, ContentFixture::Entry("Configs/a", "Config", "configs/a.json"),
                           ContentFixture::Entry("Configs/b", "Config", "configs/b.json")});
        m_content.Write("texts/greeting.txt", "hello");
    }

    void WriteConfig(const std::string& name, const nlohmann::json& fields) const {
        m_content.WriteJson("configs/" + name + ".json", {{"type", "SampleConfig"}, {"fields", fields}});
    }

    // One Poll finishes the config together with the assets loaded with it, so callers can read
    // the status at once. A failed load also comes back as a handle.
    AssetHandle<SampleConfig> Load(AssetDatabase& database, const std::string& key) {
        AssetHandle<SampleConfig> handle = database.LoadAssetAsync<SampleConfig>(key);
        database.Poll();
        return handle;
    }

    ContentFixture m_content;
};

TEST_F(ConfigAssetTest, IsCreatedByTypeNameWithItsReferencesResolved) {
    WriteConfig("a", {{"m_count", 3}, {"m_greeting", Ref("Texts/greeting")}, {"m_later", Ref(GreetingId)}});
    AssetDatabase database(m_content.Dir());
    AssetHandle<SampleConfig> handle = Load(database, "Configs/a");

    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << handle.OperationException();
    const std::shared_ptr<SampleConfig> config = handle.Result();
    // The qualified call reaches the untyped Result of the base handle, which carries the
    // registered type; the typed handle's own Result gives the shared pointer used above.
    EXPECT_EQ(handle.AssetOperationHandle::Result().type->Name(), "SampleConfig");
    EXPECT_EQ(config->Name(), "a");
    EXPECT_EQ(config->m_count, 3);
    ASSERT_NE(config->m_greeting, nullptr);
    EXPECT_EQ(config->m_greeting->Text(), "hello");

    // The referenced text was loaded with the config and is shared with later loads of it.
    AssetHandle<TextAsset> greeting = database.LoadAssetAsync<TextAsset>("Texts/greeting");
    EXPECT_TRUE(greeting.IsDone());
    EXPECT_EQ(greeting.Result(), config->m_greeting);
    // The two holders are the config's load and the handle taken above. Releasing the config's
    // handle brings 2 down to 1 although the local shared pointer still keeps the config alive, so
    // the count follows loads and not object lifetimes.
    EXPECT_EQ(greeting.Operation()->ReferenceCount(), 2);
    handle.Release();
    EXPECT_EQ(greeting.Operation()->ReferenceCount(), 1);
}

TEST_F(ConfigAssetTest, LaterReferenceLoadsWhenAsked) {
    WriteConfig("a", {{"m_later", Ref(GreetingId)}});
    AssetDatabase database(m_content.Dir());
    const std::shared_ptr<SampleConfig> config = Load(database, "Configs/a").Result();
    ASSERT_NE(config, nullptr);
    AssetReference& later = config->m_later;
    EXPECT_TRUE(later.RuntimeKeyIsValid());
    EXPECT_EQ(later.RuntimeKey(), GreetingId);
    EXPECT_FALSE(later.IsValid());

    AssetHandle<TextAsset> handle = later.LoadAssetAsync<TextAsset>();
    // Still pending, which shows that reading m_later did not load the text. In the test above,
    // where m_greeting had loaded it, the same request was done at once.
    EXPECT_FALSE(handle.IsDone());
    database.Poll();
    EXPECT_EQ(handle.Result()->Text(), "hello");
    EXPECT_EQ(later.OperationHandle(), handle);
    EXPECT_EQ(later.Asset().As<TextAsset>(), handle.Result());

    // The reference and the handle stand for one operation, so releasing through the reference
    // makes the handle invalid too.
    later.ReleaseAsset();
    EXPECT_FALSE(later.IsValid());
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(ConfigAssetTest, BadReferencesAreFieldErrorsAndTheLoadGoesOn) {
    WriteConfig("a", {{"m_count", 1},
                      {"m_greeting", Ref("Texts/ghost")},
                      {"m_next", {{"$asset", 3}}},
                      {"m_later", Ref("Texts/missing")}});
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    AssetHandle<SampleConfig> handle = Load(database, "Configs/a");

    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.Result()->m_count, 1);
    EXPECT_EQ(handle.Result()->m_greeting, nullptr);
    EXPECT_EQ(handle.Result()->m_next, nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "configs/a.json: /fields/m_greeting: no asset at 'Texts/ghost' in catalog.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "configs/a.json: /fields/m_next: a reference is written"));
    // A later reference is looked up in the catalog while the config is read, so a wrong key is
    // reported before anyone tries to load it.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "configs/a.json: /fields/m_later: no asset at 'Texts/missing'"));
}

TEST_F(ConfigAssetTest, ListsAreReadElementByElement) {
    WriteConfig("a", {{"m_texts", {Ref("Texts/greeting"), Ref("Texts/ghost"), nullptr}},
                      {"m_laterList", {Ref(GreetingId), nullptr}}});
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    const std::shared_ptr<SampleConfig> config = Load(database, "Configs/a").Result();
    ASSERT_NE(config, nullptr);
    // Elements keep their places: the unknown key at index 1 and the null at index 2 both become
    // null pointers, so the size stays 3 and the error path ends in /1.
    ASSERT_EQ(config->m_texts.size(), 3u);
    EXPECT_EQ(config->m_texts[0]->Text(), "hello");
    EXPECT_EQ(config->m_texts[1], nullptr);
    EXPECT_EQ(config->m_texts[2], nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "configs/a.json: /fields/m_texts/1: no asset at 'Texts/ghost'"));
    // The one error belongs to the unknown key; a null element is accepted silently in both lists.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    ASSERT_EQ(config->m_laterList.size(), 2u);
    EXPECT_TRUE(config->m_laterList[0].RuntimeKeyIsValid());
    EXPECT_FALSE(config->m_laterList[1].RuntimeKeyIsValid());
    AssetHandle<TextAsset> later = config->m_laterList[0].LoadAssetAsync<TextAsset>();
    database.Poll();
    EXPECT_EQ(later.Result()->Text(), "hello");
}

TEST_F(ConfigAssetTest, FieldOfTheWrongKindKeepsItsDefault) {
    WriteConfig("a", {{"m_count", "three"}, {"m_texts", 4}});
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    AssetHandle<SampleConfig> handle = Load(database, "Configs/a");
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.Result()->m_count, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "configs/a.json: /fields/m_count: [json.exception.type_error"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "configs/a.json: /fields/m_texts: must be an array, not 4"));
}

TEST_F(ConfigAssetTest, ReadThatThrowsFailsTheLoadInsteadOfTheFrame) {
    // With no fields, at("m_count") throws inside StrictConfig::Read. Poll has to return normally
    // all the same and leave the error in the handle.
    m_content.WriteJson("configs/a.json", {{"type", "StrictConfig"}, {"fields", nlohmann::json::object()}});
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    AssetOperationHandle handle = database.LoadAssetAsync("Configs/a");
    database.Poll();
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_NE(handle.OperationException().find("configs/a.json: a field cannot be read"), std::string::npos)
        << handle.OperationException();
}

TEST_F(ConfigAssetTest, ReferenceOfAnotherTypeIsAFieldError) {
    WriteConfig("a", {{"m_next", Ref("Texts/greeting")}});
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    EXPECT_EQ(Load(database, "Configs/a").Result()->m_next, nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "/fields/m_next: 'Texts/greeting' is a TextAsset, not a SampleConfig"));
}

TEST_F(ConfigAssetTest, ReferenceCycleIsRefused) {
    // Loading a leads to b, and b asks for a, which is still loading. Only that last link is
    // dropped: a points to b, whose m_count is 2, and b's m_next stays null. The error names
    // configs/b.json because its reference closes the cycle.
    WriteConfig("a", {{"m_count", 1}, {"m_next", Ref("Configs/b")}});
    WriteConfig("b", {{"m_count", 2}, {"m_next", Ref("Configs/a")}});
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    const std::shared_ptr<SampleConfig> a = Load(database, "Configs/a").Result();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->m_next, nullptr);
    EXPECT_EQ(a->m_next->m_count, 2);
    EXPECT_EQ(a->m_next->m_next, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "configs/b.json: /fields/m_next: the reference to 'Configs/a' closes a cycle"));
}

// The name ends up in the test's name, so it must be unique and use only characters GoogleTest
// accepts there. The message is a part of the expected error, not all of it.
struct BadConfigCase {
    const char* name;
    std::string text;
    std::string message;
};

class BadConfigFiles : public ConfigAssetTest, public ::testing::WithParamInterface<BadConfigCase> {};

TEST_P(BadConfigFiles, FailTheLoadNamingTheKeyAndTheFile) {
    m_content.Write("configs/a.json", GetParam().text);
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    AssetHandle<SampleConfig> handle = Load(database, "Configs/a");
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    const std::string error = handle.OperationException();
    EXPECT_NE(error.find("cannot load 'Configs/a' from configs/a.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().message));
}

// The deep case closes each of its 100,000 arrays, so its syntax is valid and only the depth, far
// above 256, is at fault. "Nope" is an unknown name, while "TextAsset" is a known type of the
// wrong kind. The last case names ConfigAsset itself, which leaves the fields as the only fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadConfigFiles,
    ::testing::Values(
        BadConfigCase{"NotJson", "{\"type\": ", "not valid JSON"},
        BadConfigCase{"NestedTooDeep",
                      R"({"type": "ConfigAsset", "fields": {"m_count": )" + std::string(100000, '[') +
                          std::string(100000, ']') + "}}",
                      "nested deeper than 256 levels"},
        BadConfigCase{"NoType", R"({"fields": {}})", "a config asset is written"},
        BadConfigCase{"UnknownType", R"({"type": "Nope"})", "no config asset type is registered as 'Nope'"},
        BadConfigCase{"NotAConfig", R"({"type": "TextAsset"})", "'TextAsset' is not a config asset"},
        BadConfigCase{"FieldsNotAnObject", R"({"type": "ConfigAsset", "fields": 3})",
                      "/fields must be an object"}),
    [](const ::testing::TestParamInfo<BadConfigCase>& info) { return std::string(info.param.name); });

TEST(AssetReference, KeyValidity) {
    for (const std::string key : {"Models/sword", GreetingId, "Gifts/ui_Coins"}) {
        EXPECT_TRUE(AssetReference(key).RuntimeKeyIsValid()) << key;
    }
    // White space spoils a key wherever it stands: alone, inside or at the end. Only the form is
    // judged, as these references have no database to ask.
    for (const std::string key : {"", " ", "Models/ sword", "tab\t"}) {
        EXPECT_FALSE(AssetReference(key).RuntimeKeyIsValid()) << key;
    }
    EXPECT_EQ(AssetReference("Models/sword").ToString(), "[Models/sword]");
}

TEST_F(ConfigAssetTest, ReferenceMisuseIsReported) {
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    EXPECT_FALSE(AssetReference("Texts/greeting").LoadAssetAsync<TextAsset>().IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bound to no asset database"));
    EXPECT_FALSE(AssetReference("", database.WeakSelf()).LoadAssetAsync<TextAsset>().IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no valid key"));

    AssetReference reference("Texts/greeting", database.WeakSelf());
    // The copy is made before the load and still shares it: the second call logs an error and
    // returns the first handle, and the count stays at 1 instead of rising to 2.
    AssetReference copy = reference;
    AssetHandle<TextAsset> first = reference.LoadAssetAsync<TextAsset>();
    AssetHandle<TextAsset> second = copy.LoadAssetAsync<TextAsset>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.Operation()->ReferenceCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already loaded through this reference"));
}

} // namespace
} // namespace engine
