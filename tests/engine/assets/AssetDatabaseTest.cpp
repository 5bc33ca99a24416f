/*
 * Checks the life of asset loads in AssetDatabase: when they complete, how they share work, how
 * they are released and how they fail. The fixture writes a small catalog with three text files
 * and steps the database like a game frame. A load returns a handle at once, and the result, the
 * status and the Completed event follow on a later update. Handles for the same asset share one
 * counted operation, and the last release unloads it. Failures reach the caller through the handle
 * and also go to an exception handler, which by default logs an error.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A valid catalog id, given to the greeting so that it can be loaded by id as well as by address.
constexpr const char* GreetingId = "0123456789abcdef0123456789abcdef";

class AssetDatabaseTest : public ::testing::Test {
protected:
    AssetDatabaseTest() {
        Log::SetConsoleEnabled(false);
        nlohmann::json greeting =
            testing::ContentFixture::Entry("Texts/greeting", "Text", "texts/greeting.txt", {"Preload"});
        // Entry sets the address, type, file and labels; the id and the resource name are added by
        // hand.
        greeting["id"] = GreetingId;
        greeting["resource"] = "Greeting";
        m_content.Catalog(
            {greeting,
             testing::ContentFixture::Entry("Texts/farewell", "Text", "texts/farewell.txt", {"Preload"}),
             testing::ContentFixture::Entry("Texts/other", "Text", "texts/other.txt")});
        m_content.Write("texts/greeting.txt", "hello");
        m_content.Write("texts/farewell.txt", "bye");
        m_content.Write("texts/other.txt", "other");
        // Built last, because the constructor reads the catalog and checks its files. Files that a
        // test removes afterwards are therefore still known to the catalog and fail at load time.
        m_database = std::make_unique<AssetDatabase>(m_content.Dir());
    }

    // One frame of 1/60 s. Pending loads finish and waiting Completed handlers run inside Update.
    void Step() {
        m_time.BeginFrame(1.0f / 60.0f);
        m_database->Update(m_time);
        m_time.EndFrame();
    }

    // Declared ahead of the database, so it is destroyed after it and the content outlives its
    // user.
    testing::ContentFixture m_content;
    std::unique_ptr<AssetDatabase> m_database;
    Time m_time;
};

TEST_F(AssetDatabaseTest, LoadCompletesOnALaterUpdateNotInTheCall) {
    int completions = 0;
    AssetHandle<TextAsset> handle = m_database->LoadAssetAsync<TextAsset>("Texts/greeting");
    handle.Completed().Add([&](const AssetOperationHandle& done) {
        ++completions;
        EXPECT_EQ(done, handle);
    });

    // Before the first update the handle is valid but empty: no status, no result and no call to
    // the handler.
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AssetStatus::None);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(completions, 0);

    Step();
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_EQ(handle.Result()->Text(), "hello");
    EXPECT_EQ(handle.Result()->Name(), "greeting");
    EXPECT_EQ(handle.OperationException(), "");
    EXPECT_EQ(completions, 1);

    // A further update must not raise the event again for the same handler.
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetDatabaseTest, CompletedFiresOnALaterUpdateEvenWhenAlreadyLoaded) {
    AssetHandle<TextAsset> first = m_database->LoadAssetAsync<TextAsset>("Texts/greeting");
    Step();

    AssetHandle<TextAsset> second = m_database->LoadAssetAsync<TextAsset>("Texts/greeting");
    // The second load joins the finished operation and is done at once. Its handler still waits
    // for the next update, so a caller sees the same order whether or not the asset was loaded
    // before.
    EXPECT_TRUE(second.IsDone());
    int completions = 0;
    second.Completed().Add([&](const AssetOperationHandle&) { ++completions; });
    EXPECT_EQ(completions, 0);

    Step();
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetDatabaseTest, HandlerAddedWhileCompletingRunsOnTheNextUpdate) {
    AssetHandle<TextAsset> handle = m_database->LoadAssetAsync<TextAsset>("Texts/greeting");
    std::vector<std::string> calls;
    handle.Completed().Add([&](const AssetOperationHandle&) {
        calls.push_back("first");
        // Adds to the event while it is being raised. The new handler must not run in the same
        // pass, yet it must not be lost although the operation has already completed.
        handle.Completed().Add([&](const AssetOperationHandle&) { calls.push_back("late"); });
    });
    const EventHandlerId removed =
        handle.Completed().Add([&](const AssetOperationHandle&) { calls.push_back("x"); });
    // Removed before the update, so "x" must not show up in the calls.
    handle.Completed().Remove(removed);

    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(AssetDatabaseTest, LoadsOfOneAssetShareAnOperationUntilTheLastRelease) {
    AssetHandle<TextAsset> byAddress = m_database->LoadAssetAsync<TextAsset>("Texts/greeting");
    AssetHandle<TextAsset> byId = m_database->LoadAssetAsync<TextAsset>(GreetingId);
    EXPECT_EQ(byAddress, byId);
    EXPECT_EQ(byAddress.HashCode(), byId.HashCode());
    // Two loads, one by address and one by id, count as two references to one operation.
    EXPECT_EQ(byAddress.Operation()->ReferenceCount(), 2);
    Step();
    // A weak pointer, so that the test itself does not keep the asset alive and expired() shows
    // the unload.
    std::weak_ptr<TextAsset> loaded = byAddress.Result();
    EXPECT_EQ(byId.Result(), byAddress.Result());

    // Copying a handle adds no reference. The count goes from 2 to 1 with byAddress and to 0 with
    // byId, and then this copy turns invalid too.
    AssetHandle<TextAsset> keep = byId;
    byAddress.Release();
    EXPECT_FALSE(byAddress.IsValid());
    EXPECT_TRUE(keep.IsValid());
    EXPECT_EQ(keep.Result()->Text(), "hello");

    byId.Release();
    EXPECT_FALSE(keep.IsValid());
    EXPECT_EQ(keep.Result(), nullptr);
    EXPECT_TRUE(loaded.expired());

    // After the last release the asset is loaded afresh: a new operation, not equal to the old one
    // and unfinished until the next update.
    AssetHandle<TextAsset> again = m_database->LoadAssetAsync<TextAsset>("Texts/greeting");
    EXPECT_FALSE(again == keep);
    EXPECT_FALSE(again.IsDone());
    Step();
    EXPECT_EQ(again.Result()->Text(), "hello");
}

TEST_F(AssetDatabaseTest, ReleasingAHandleTwiceIsReportedAndHarmless) {
    LogCapture log;
    AssetOperationHandle handle = m_database->LoadAssetAsync("Texts/greeting");
    // Both handles stand for the single reference of one load. The first release uses it up and
    // the second is logged as an error.
    AssetOperationHandle copy = handle;
    handle.Release();
    copy.Release();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetOperationHandle::Release"));
}

TEST_F(AssetDatabaseTest, ReleasedBeforeItFinishesNeverCompletes) {
    AssetOperationHandle handle = m_database->LoadAssetAsync("Texts/greeting");
    bool completed = false;
    handle.Completed().Add([&](const AssetOperationHandle&) { completed = true; });
    AssetOperationHandle copy = handle;
    // Releasing the only reference drops the pending load, so the update has nothing to complete
    // and the copy reads as invalid with no status.
    handle.Release();
    Step();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Status(), AssetStatus::None);
}

TEST_F(AssetDatabaseTest, LabelLoadGivesEveryAssetWithTheLabelInCatalogOrder) {
    AssetListHandle<TextAsset> handle = m_database->LoadAssetsAsync<TextAsset>("Preload");
    EXPECT_FALSE(handle.IsDone());
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 0.0f);
    Step();
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    // The order is that of the catalog, greeting before farewell. "Texts/other" lacks the label
    // and is left out.
    const std::vector<std::shared_ptr<TextAsset>> texts = handle.Result();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Text(), "hello");
    EXPECT_EQ(texts[1]->Text(), "bye");

    // The label load holds its assets: a single load of one of them is finished at once.
    AssetHandle<TextAsset> single = m_database->LoadAssetAsync<TextAsset>("Texts/farewell");
    EXPECT_TRUE(single.IsDone());
    // One reference belongs to the label load and one to this single load. Releasing the label
    // handle gives back its own, and the asset stays loaded for the other.
    EXPECT_EQ(single.Operation()->ReferenceCount(), 2);
    handle.Release();
    EXPECT_EQ(single.Operation()->ReferenceCount(), 1);
}

TEST_F(AssetDatabaseTest, LabelLoadFailsForAnUnknownLabelAndForABrokenMember) {
    LogCapture log;
    AssetListHandle<TextAsset> none = m_database->LoadAssetsAsync<TextAsset>("Nothing");
    Step();
    EXPECT_EQ(none.Status(), AssetStatus::Failed);
    EXPECT_NE(none.OperationException().find("no asset has the label 'Nothing'"), std::string::npos);

    // Removed after the catalog was read, so the label still has two members and one of them fails
    // while loading.
    std::filesystem::remove(m_content.Dir() / "texts/farewell.txt");
    AssetListHandle<TextAsset> partly = m_database->LoadAssetsAsync<TextAsset>("Preload");
    Step();
    EXPECT_EQ(partly.Status(), AssetStatus::Failed);
    EXPECT_NE(partly.OperationException().find("1 of 2"), std::string::npos);
    // The load as a whole has failed, yet the members that did load can still be read from the
    // result.
    ASSERT_EQ(partly.Result().size(), 1u);
    EXPECT_EQ(partly.Result()[0]->Text(), "hello");
}

TEST_F(AssetDatabaseTest, MissingAddressFailsNamingTheKeyAndTheCatalog) {
    LogCapture log;
    AssetHandle<TextAsset> handle = m_database->LoadAssetAsync<TextAsset>("Models/sword");
    bool completed = false;
    handle.Completed().Add([&](const AssetOperationHandle&) { completed = true; });
    // Even a key that is not in the catalog fails on the next update and not in the call, and
    // Completed is raised for failures as well.
    EXPECT_FALSE(handle.IsDone());
    Step();
    EXPECT_TRUE(completed);
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_EQ(handle.OperationException(), "no asset at 'Models/sword' in catalog.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no asset at 'Models/sword' in catalog.json"));
}

TEST_F(AssetDatabaseTest, BrokenFileFailsNamingTheKeyAndTheFile) {
    LogCapture log;
    // The catalog already holds the entry, so the failure comes from reading the file and its
    // message names both key and file.
    std::filesystem::remove(m_content.Dir() / "texts/other.txt");
    AssetHandle<TextAsset> handle = m_database->LoadAssetAsync<TextAsset>("Texts/other");
    Step();
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_NE(handle.OperationException().find("'Texts/other' from texts/other.txt"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "texts/other.txt"));
}

TEST_F(AssetDatabaseTest, KeysBuiltFromIdsResolveOnlyThroughTheCatalog) {
    LogCapture log;
    // A file that exists under the content directory but is not in the catalog, and keys that look like
    // paths.
    m_content.Write("Models/sword", "not an asset");
    for (const std::string id : {"sword", "../catalog.json", "../../etc/passwd"}) {
        AssetOperationHandle handle = m_database->LoadAssetAsync("Models/" + id);
        Step();
        EXPECT_EQ(handle.Status(), AssetStatus::Failed) << id;
        // The answer is the same as for any unknown address, even for "Models/sword", where a file
        // of that path exists. The key is looked up and not used as a path.
        EXPECT_EQ(handle.OperationException(), "no asset at 'Models/" + id + "' in catalog.json");
    }
}

TEST_F(AssetDatabaseTest, TypeWithoutALoaderFails) {
    // The fixture's database has already read the first catalog, so the new one needs a database
    // of its own. The file exists, which leaves the type as the only reason to fail.
    m_content.Catalog({testing::ContentFixture::Entry("Sprites/coin", "Sprite", "texts/other.txt")});
    AssetDatabase database(m_content.Dir());
    LogCapture log;
    AssetOperationHandle handle = database.LoadAssetAsync("Sprites/coin");
    database.Poll();
    EXPECT_EQ(handle.OperationException(),
              "cannot load 'Sprites/coin' from texts/other.txt: no loader for the type 'Sprite'");
}

TEST_F(AssetDatabaseTest, AnAssetOfAnotherTypeReadsAsFailed) {
    LogCapture log;
    // The text loads, but the typed handle accepts only a ConfigAsset. It reports Failed and a
    // null result, and gives the actual type in the reason.
    AssetHandle<ConfigAsset> handle = m_database->LoadAssetAsync<ConfigAsset>("Texts/greeting");
    Step();
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_NE(handle.OperationException().find("is a TextAsset"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Texts/greeting' is a TextAsset, not a ConfigAsset"));
}

TEST_F(AssetDatabaseTest, BuiltInResourcesLoadAtOnceByName) {
    LogCapture log;
    // "Greeting" is the entry's resource name, not its address. The asset comes back without an
    // update.
    const std::shared_ptr<TextAsset> greeting = m_database->LoadResource<TextAsset>("Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Text(), "hello");
    EXPECT_EQ(m_database->LoadResource<TextAsset>("Greeting"), greeting);
    // An unknown resource gives null and logs no error, unlike an unknown address.
    EXPECT_EQ(m_database->LoadResource<TextAsset>("Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // The resource stays loaded, so an address load of it is finished at once.
    EXPECT_TRUE(m_database->LoadAssetAsync("Texts/greeting").IsDone());
}

TEST_F(AssetDatabaseTest, LocalContentHasNothingToDownload) {
    EXPECT_EQ(m_database->DownloadSize("Texts/greeting"), 0);
    EXPECT_EQ(m_database->Locations("Preload").size(), 2u);
}

TEST_F(AssetDatabaseTest, AReplacedExceptionHandlerTakesTheFailuresUntilTheOldOneIsBack) {
    LogCapture log;
    const AssetDatabase::ExceptionHandler saved = m_database->GetExceptionHandler();
    std::vector<std::string> failures;
    // While this handler is set it takes the place of the logging one, so the log stays free of
    // errors.
    m_database->SetExceptionHandler([&](const AssetOperationHandle& operation, const std::string& reason) {
        failures.push_back(operation.Operation()->Key() + ": " + reason);
    });
    AssetHandle<AssetDownloadSize> known = m_database->GetDownloadSizeAsync("Texts/other");
    AssetHandle<AssetDownloadSize> unknown = m_database->GetDownloadSizeAsync("Levels/none");
    AssetHandle<TextAsset> missing = m_database->LoadAssetAsync<TextAsset>("Texts/missing");
    Step();
    ASSERT_EQ(known.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(known.Result()->bytes, 0);
    EXPECT_EQ(unknown.Status(), AssetStatus::Failed);
    // Failures arrive in the order of the requests, and the successful size query adds none.
    const std::vector<std::string> expected{
        "Levels/none: no asset at 'Levels/none' in catalog.json, so it has no download size",
        "Texts/missing: no asset at 'Texts/missing' in catalog.json"};
    EXPECT_EQ(failures, expected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // The replacement refers to a local of this test while the database belongs to the fixture and
    // lives longer, so the old handler is put back before the test ends.
    m_database->SetExceptionHandler(saved);
    AssetHandle<AssetDownloadSize> again = m_database->GetDownloadSizeAsync("Levels/none");
    Step();
    // Still two: the new failure went to the log and not to the replaced handler.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no asset at 'Levels/none'"));
    for (AssetOperationHandle* handle :
         std::initializer_list<AssetOperationHandle*>{&known, &unknown, &missing, &again}) {
        handle->Release();
    }
}

TEST_F(AssetDatabaseTest, HandlesOutlivingTheDatabaseReadAsInvalid) {
    AssetHandle<TextAsset> handle = m_database->LoadAssetAsync<TextAsset>("Texts/greeting");
    Step();
    // Handles must notice that the database is gone: they read as invalid, and a release is logged
    // as an error.
    m_database.reset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Result(), nullptr);
    LogCapture log;
    handle.Release();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid"));
}

} // namespace
} // namespace engine
