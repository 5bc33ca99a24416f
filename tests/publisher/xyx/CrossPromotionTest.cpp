/*
 * Covers the promotion lists and the files they show. Items given to reStart are split into a
 * picture and a video rotation. GetEnablePushIndex takes a position out, and PushToEnablePushData
 * puts it back once the item is no longer shown. The cache tests store responses in temporary
 * folders and check which are kept and under what name. The last test loads a built-in list
 * through the asset database into the same rotations.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebResponse.h"
#include "publisher/sdk/xyx/PushCache.h"
#include "publisher/sdk/xyx/XyxManager.h"
#include "publisher/sdk/xyx/XyxPc.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using publisher::testing::PublisherTestWorld;

zx::NativeListItem Item(const std::string& id, const std::string& renderType) {
    zx::NativeListItem item;
    item.id = id;
    item.renderType = renderType;
    return item;
}

TEST(CrossPromotionTest, ItemsSplitIntoPictureAndVideoRotations) {
    PublisherTestWorld world;
    zx::XyxManager* xyx = zx::XyxManager::Instance();
    xyx->reStart({Item("a", "icon"), Item("v", "video"), Item("b", "ICON")});
    ASSERT_TRUE(xyx->IsHaveIconPushItem());
    ASSERT_TRUE(xyx->IsHaveHotPushItem());
    // Positions count within their own list: b comes third overall but has index 1 among the
    // pictures. The render type is matched without regard to case.
    EXPECT_EQ(xyx->Rotation("adlist")->enablePushList, (std::vector<int>{0, 1}));
    EXPECT_EQ(xyx->Rotation("videolist")->enablePushList, (std::vector<int>{0}));
    EXPECT_EQ(xyx->GetPushData(1, "adlist")->id, "b");
    xyx->reStart({});
    EXPECT_FALSE(xyx->IsHaveIconPushItem());
}

TEST(CrossPromotionTest, PicksGoInOrderFirstThenRandomWithoutTheOneGivenBackLast) {
    PublisherTestWorld world;
    zx::XyxManager* xyx = zx::XyxManager::Instance();
    // Collects the picks of many rounds, because a single random pick could avoid the excluded
    // position by luck.
    std::set<int> drawn;
    for (int round = 0; round < 100; ++round) {
        xyx->reStart({Item("0", "icon"), Item("1", "icon"), Item("2", "icon"), Item("3", "icon")});
        // After a restart the first pass hands out the positions in list order, which empties the
        // rotation.
        for (const int expected : {0, 1, 2, 3}) {
            ASSERT_EQ(xyx->GetEnablePushIndex("adlist"), expected);
        }
        for (const int position : {0, 1, 2}) { // 2 is given back last
            xyx->PushToEnablePushData(position, "adlist");
        }
        // Positions 0, 1 and 2 are free again and 3 is still out. As 2 came back last, only 0 or 1
        // may follow.
        drawn.insert(xyx->GetEnablePushIndex("adlist"));
    }
    // Over 100 rounds both allowed positions are practically sure to turn up, which shows the pick
    // is random and not fixed.
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
    EXPECT_EQ(xyx->GetEnablePushIndex("nolist"), -1);
}

TEST(CrossPromotionTest, ARotationOfOneShowsItsItemAgainAfterTheSwitch) {
    PublisherTestWorld world;
    zx::XyxManager* xyx = zx::XyxManager::Instance();
    xyx->reStart({Item("only", "video")});
    const int first = xyx->GetEnablePushIndex("videolist");
    // The only position is already out, so there is nothing to hand over until it is given back.
    EXPECT_EQ(xyx->GetEnablePushIndex("videolist"), -1);
    xyx->PushToEnablePushData(first, "videolist");
    xyx->PushToEnablePushData(first, "videolist"); // given back twice
    xyx->PushToEnablePushData(5, "videolist");     // never shown
    // A repeated return must not add the position twice, and 5, which was never handed out, must
    // not enter at all.
    EXPECT_EQ(xyx->Rotation("videolist")->enablePushList, std::vector<int>{first});
    // The position given back last is normally held off, but with a single item that rule must
    // yield, or nothing could be shown.
    EXPECT_EQ(xyx->GetEnablePushIndex("videolist"), first);
}

TEST(CrossPromotionTest, OnlyWholePlausibleDownloadsAreCachedUnderAHashName) {
    // The process id in the folder name keeps test runs in parallel from deleting each other's
    // files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("blockbout-push-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const zx::PushCache cache(root);
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";
    // The length is given explicitly because the literal starts with zero bytes, and a plain C
    // string would end at the first one.
    const std::string mp4 = std::string("\0\0\0\x18", 4) + "ftypmp42" + "frames";
    auto answer = [](long status, std::string body, engine::WebError error = engine::WebError::None) {
        engine::WebResponse response;
        response.statusCode = status;
        response.body = std::move(body);
        response.error = error;
        return response;
    };
    struct Case {
        const char* name;
        engine::WebResponse response;
        zx::XYXFileType type;
        bool kept;
    };
    // Each refused case isolates one reason. The 404 answer carries a valid picture, so its status
    // must refuse it. The oversized one starts with a valid signature and exceeds the limit by
    // just the length of png.
    const std::vector<Case> cases = {
        {"picture", answer(200, png), zx::XYXFileType::Image, true},
        {"video", answer(200, mp4), zx::XYXFileType::Video, true},
        {"server error page", answer(404, png, engine::WebError::HttpStatus), zx::XYXFileType::Image, false},
        {"empty", answer(200, ""), zx::XYXFileType::Video, false},
        {"html instead of a picture", answer(200, "<html>"), zx::XYXFileType::Image, false},
        {"picture where a video belongs", answer(200, png), zx::XYXFileType::Video, false},
        {"oversized", answer(200, png + std::string(zx::PushCache::kMaxImageBytes, 'x')),
         zx::XYXFileType::Image, false},
    };
    // The address tries to climb out of the folder and holds characters unfit for a file name, so
    // a path built from its text would fail the checks below.
    const std::string url = "https://cdn.example.invalid/../../etc/passwd?x=<y>";
    for (const Case& c : cases) {
        // The cases share one address, so a file left by an earlier case would make a refused one
        // look stored. Store also has to create its folder anew.
        std::filesystem::remove_all(root);
        const auto stored = cache.Store(c.response, url, c.type);
        EXPECT_EQ(stored.has_value(), c.kept) << c.name;
        EXPECT_EQ(std::filesystem::exists(cache.CachePath(url, c.type)), c.kept) << c.name;
        if (stored) {
            // Exactly one folder lies between the root and the file, whatever the address
            // contains.
            EXPECT_EQ(stored->parent_path().parent_path(), root) << c.name;
            EXPECT_EQ(stored->stem().string(), std::to_string(zx::PushCache::UrlHash(url))) << c.name;
        }
    }
    std::filesystem::remove_all(root);
}

TEST(CrossPromotionTest, PromotionFilesAreFetchedOverHttpsOnly) {
    PublisherTestWorld world;
    const zx::PushCache cache(std::filesystem::temp_directory_path() / "blockbout-push-https");
    engine::WebClient client;
    for (const char* url : {"http://cdn.example.invalid/a.png?k=SECRETX", "file:///etc/passwd",
                            "ftp://cdn.example.invalid/v.mp4", "https:/"}) {
        // The outer optional tells whether the callback ran, the inner one whether a file was
        // stored. No engine step runs in this loop, so the callback has to come from within
        // Download.
        std::optional<std::optional<std::filesystem::path>> done;
        cache.Download(client, url, zx::XYXFileType::Image,
                       [&done](std::optional<std::filesystem::path> stored) { done = stored; });
        ASSERT_TRUE(done.has_value()) << url << ": refused at once, before any transfer could answer";
        EXPECT_FALSE(done->has_value()) << url;
    }
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "https only"));
    // The warning must not repeat the query of the refused address.
    EXPECT_FALSE(world.log.Contains("SECRETX"));
    EXPECT_TRUE(zx::PushCache::IsSecureAddress("HTTPS://cdn.example.invalid/a.png"));
}

TEST(CrossPromotionTest, TheDesktopServiceServesTheBuiltInList) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("blockbout-xyx-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The catalog maps the address List to list.json. Both files must exist before the database is
    // opened on this folder.
    std::ofstream(root / "catalog.json")
        << R"({"entries":[{"address":"List","type":"Text","file":"list.json","resource":"test"}]})";
    std::ofstream(root / "list.json")
        << R"({"code":0,"data":{"nativeList":[{"id":"a","renderType":"icon"},{"id":"v","renderType":"video"}]}})";
    {
        // The inner block ends this world before its folder is deleted and before the second world
        // is set up.
        PublisherTestWorld world;
        world.engine.AddSystem(std::make_shared<engine::AssetDatabase>(root));
        zx::XyxManager* xyx = zx::XyxManager::Instance();
        xyx->SetPlatform(std::make_unique<zx::XyxPc>());
        xyx->LoadRemoteData();
        EXPECT_TRUE(xyx->IsHaveIconPushItem());
        EXPECT_TRUE(xyx->IsHaveHotPushItem());
    }
    std::filesystem::remove_all(root);
    // This world has no asset database on the folder, so the list cannot be found: the rotation
    // stays empty and a warning is logged.
    PublisherTestWorld bare;
    zx::XyxManager* withoutList = zx::XyxManager::Instance();
    withoutList->SetPlatform(std::make_unique<zx::XyxPc>());
    withoutList->LoadRemoteData();
    EXPECT_FALSE(withoutList->IsHaveIconPushItem());
    EXPECT_TRUE(bare.log.Contains(engine::LogLevel::Warning, "test"));
}

} // namespace
