/*
 * Loads assets through the provider over a small content directory written for each test. Loads
 * are started first and finished by polling the database, so the tests compare what holds before
 * the poll with what holds after it. They cover preloading by label, loading by id and by name,
 * reference loads that share one answer, and what is released afterwards. Failures are followed as
 * closely as successes, because a caller waiting for an answer must get one either way.
 */
#include "framework/assets/AssetsProvider.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"
#include "framework/assets/AssetRefLoadExtension.h"
#include "framework/assets/PanelAssetReference.h"
#include "framework/assets/PreloadAssetsCommand.h"
#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using engine::testing::ContentFixture;

// The id the note is catalogued under, distinct from its name "Texts/note"; lookups by id and by
// name are told apart with it.
constexpr const char* NoteId = "0123456789abcdef0123456789abcdef";

class AssetsProviderTest : public ::testing::Test {
protected:
    AssetsProviderTest() { engine::Log::SetConsoleEnabled(false); }

    // Must run first in a test, since the database and provider are null until then. Only the note
    // and one config are written to disk, so a catalog entry pointing at another file fails when
    // it is loaded.
    void Open(std::vector<nlohmann::json> entries) {
        m_content.Catalog(entries);
        m_content.Write("texts/note.txt", "note");
        m_content.WriteJson("configs/c.json", {{"type", "Nothing"}, {"fields", nlohmann::json::object()}});
        m_database = std::make_shared<engine::AssetDatabase>(m_content.Dir());
        m_provider = std::make_shared<AssetsProvider>(m_database);
        // Counts completions, so a test can tell one event for the whole batch from one event per
        // asset.
        m_provider->PreloadCompleted.Add([this] { ++m_completions; });
    }
    static nlohmann::json Note(const std::vector<std::string>& labels = {}) {
        nlohmann::json entry = ContentFixture::Entry("Texts/note", "Text", "texts/note.txt", labels);
        // Replaces the id the fixture gave the entry, so that tests can refer to the note by a
        // known one.
        entry["id"] = NoteId;
        return entry;
    }

    ContentFixture m_content;
    std::shared_ptr<engine::AssetDatabase> m_database;
    std::shared_ptr<AssetsProvider> m_provider;
    int m_completions = 0;
};

TEST_F(AssetsProviderTest, WithNothingToPreloadItCompletesAtOnce) {
    Open({Note()});
    m_provider->PreloadAssets();
    // No entry carries the Preload label, so completion is raised inside the call, without a poll.
    EXPECT_EQ(m_completions, 1);
}

TEST_F(AssetsProviderTest, PreloadLoadsOnlyItsTypesAndWaitsForFailuresToo) {
    // Three labelled entries take three paths: the note loads, the config is of a type that
    // preloading passes over, and the missing text fails because its file was never written.
    Open({Note({"Preload"}), ContentFixture::Entry("Configs/c", "Config", "configs/c.json", {"Preload"}),
          ContentFixture::Entry("Texts/missing", "Text", "texts/missing.txt", {"Preload"})});
    auto command = std::make_shared<PreloadAssetsCommand>(m_provider);
    bool success = false;
    command->Completed.Add([&success](ICommand&, bool ok) { success = ok; });
    command->Execute();
    // Loads finish only when the database is polled, so the command is still open here.
    EXPECT_FALSE(command->IsCompleted());
    m_database->Poll();
    EXPECT_TRUE(command->IsCompleted());
    // The failed text does not fail the command: success means that the loads have ended, not that
    // each one worked.
    EXPECT_TRUE(success);
    EXPECT_EQ(m_completions, 1);
    // The note stays cached: a later load is done at once.
    EXPECT_TRUE(m_provider->LoadByName<engine::TextAsset>("Texts/note").IsDone());
    // The provider gives no valid handle for a Config entry, which is why the preload did not wait
    // for it.
    EXPECT_FALSE(m_provider->LoadAsset(*m_database->Catalog().Find("Configs/c")).IsValid());
}

TEST_F(AssetsProviderTest, LoadsByIdAndByName) {
    Open({Note()});
    auto byId = m_provider->LoadByGuid<engine::TextAsset>(NoteId);
    // A name is not accepted where an id is expected: the handle is invalid from the start and
    // polling does not change that.
    auto notAnId = m_provider->LoadByGuid<engine::TextAsset>("Texts/note");
    m_database->Poll();
    ASSERT_NE(byId.Result(), nullptr);
    EXPECT_EQ(byId.Result()->Text(), "note");
    EXPECT_FALSE(notAnId.IsValid());
}

TEST_F(AssetsProviderTest, SharedReferenceLoadsAreAnsweredTogetherInCallOrderAndFailuresAnswerToo) {
    Open({Note()});
    engine::AssetReference note(NoteId, m_database);
    engine::AssetReference missing("Texts/none", m_database);
    std::vector<std::string> answers;
    // Builds a callback that adds "who:text", or "who:failed" when the object holds no text asset.
    // The label is copied into the callback because the callback may run long after this call has
    // returned.
    const auto record = [&answers](const std::string& who) {
        return [&answers, who](const engine::AssetObject& object) {
            auto text = object.As<engine::TextAsset>();
            answers.push_back(who + ":" + (text != nullptr ? text->Text() : "failed"));
        };
    };
    m_provider->ReferenceLoads().LoadAssetReferenceAsync(note, record("first"));
    m_provider->ReferenceLoads().LoadAssetReferenceAsync(note, record("second"));
    m_provider->ReferenceLoads().LoadAssetReferenceAsync(missing, record("missing"));
    m_provider->ReferenceLoads().LoadAssetReferenceAsync(engine::AssetReference(" bad key", m_database),
                                                         record("invalid"));
    // A malformed key is answered within the call, so it comes first although it was asked last.
    // The other three wait for the poll.
    EXPECT_EQ(answers, std::vector<std::string>{"invalid:failed"});
    m_database->Poll();
    // Both requests for the note are answered one after the other, ahead of the missing one, in
    // the order they were asked.
    EXPECT_EQ(answers,
              (std::vector<std::string>{"invalid:failed", "first:note", "second:note", "missing:failed"}));
    // The failed load leaves the pending list as well.
    EXPECT_EQ(m_provider->ReferenceLoads().PendingCount(), 0u);
}

TEST_F(AssetsProviderTest, ReferenceLoadsGiveBackWhatTheyTookOnceAnswered) {
    Open({Note()});
    engine::AssetReference note(NoteId, m_database);
    std::string text;
    const auto keep = [&text](const engine::AssetObject& object) {
        if (auto loaded = object.As<engine::TextAsset>()) {
            text += loaded->Text();
        }
    };
    m_provider->ReferenceLoads().LoadAssetReferenceAsync(note, keep);
    m_provider->ReferenceLoads().LoadAssetReferenceAsync(note, keep);
    m_database->Poll();
    // Two requests give two answers, hence the text twice.
    EXPECT_EQ(text, "notenote") << "the answer holds the object it was given";
    // Were the note still held, this load would be done at once, as it is after a preload. Having
    // to wait shows that both requests gave up their hold.
    EXPECT_FALSE(m_database->LoadAssetAsync(NoteId).IsDone()) << "nothing keeps the note loaded any more";
}

TEST_F(AssetsProviderTest, TryLoadOrCallbackAnswersWithinTheCallOnceTheOwnLoadHasFinished) {
    Open({Note()});
    engine::AssetReference note(NoteId, m_database);
    int calls = 0;
    const std::function<void(const engine::AssetHandle<engine::TextAsset>&)> count =
        [&calls](const engine::AssetHandle<engine::TextAsset>& handle) {
            // A success adds 1 and anything else adds 100, so the total shows both how many
            // answers came and of which kind.
            calls += handle.Status() == engine::AssetStatus::Succeeded ? 1 : 100;
        };
    AssetRefLoadExtension::TryLoadOrCallback(note, count);
    EXPECT_EQ(calls, 0);
    m_database->Poll();
    EXPECT_EQ(calls, 1);
    // The reference's own load has already succeeded, so the callback runs before the call returns
    // and no poll is needed.
    AssetRefLoadExtension::TryLoadOrCallback(note, count);
    EXPECT_EQ(calls, 2);

    engine::AssetReference unbound(NoteId);
    AssetRefLoadExtension::TryLoadOrCallback(unbound, count);
    // A reference with no database answers within the call too, with a handle that has not
    // succeeded: 2 + 100 = 102.
    EXPECT_EQ(calls, 102);
}

TEST(PanelAssetReferenceTest, ThePanelIdIsTheValidKeyOrNone) {
    engine::Log::SetConsoleEnabled(false);
    // An empty key gives an empty optional rather than an empty string, so callers can test for
    // presence.
    EXPECT_EQ(PanelAssetReference(NoteId).PanelId(), NoteId);
    EXPECT_EQ(PanelAssetReference("").PanelId(), std::nullopt);
}

} // namespace
} // namespace framework
