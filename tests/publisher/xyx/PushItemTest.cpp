/*
 * Drives a promotion tile against a simulated publisher platform and checks what it shows, what it
 * reports and when it moves on. Rotation writes the cached files under a temporary folder and
 * restarts the shared manager with the items; Tile then builds, wires and activates the object and
 * runs one engine step. Rotation has to come first, because the tile is expected to hold its item
 * when that step ends.
 */
#include "publisher/sdk/xyx/PushItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "publisher/sdk/xyx/MediaPlayer.h"
#include "publisher/sdk/xyx/XyxManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using publisher::testing::PublisherTestWorld;

/// Plays nothing: opening a file starts it at once, as a player that has it ready would.
class InstantPlayer final : public zx::MediaPlayer {
public:
    // Started fires before OpenMedia returns, so a listener runs while the caller is still opening
    // the item. An automatic start leaves playing untouched; that flag follows explicit Play and
    // Pause calls.
    void OpenMedia(const std::string& path, bool autoPlay) override {
        opened.push_back(path);
        if (autoPlay) {
            Started.Invoke();
        }
    }
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    std::vector<std::string> opened;
    bool playing = false;
};

zx::NativeListItem Item(const std::string& id, bool picture) {
    zx::NativeListItem item;
    item.id = id;
    item.renderType = picture ? "icon" : "video";
    (picture ? item.icon : item.video) = "https://cdn.example.invalid/" + id;
    return item;
}

/// A promotion tile over a rotation whose files are already cached, as on a second run.
class PushItemTest : public ::testing::Test {
protected:
    PushItemTest() {
        // Files left behind under the same process id would otherwise count as already cached.
        std::filesystem::remove_all(m_root);
        world.platform.SetPersistentDataPath(m_root);
    }
    ~PushItemTest() override { std::filesystem::remove_all(m_root); }

    void Rotation(const std::vector<zx::NativeListItem>& items) {
        const zx::PushCache cache(m_root);
        cache.EnsureFolders();
        for (const zx::NativeListItem& item : items) {
            const auto type = item.IsImage() ? zx::XYXFileType::Image : zx::XYXFileType::Video;
            // The cache derives the path from the address and the type, so the file must be
            // written through CachePath to be found. The temporary stream closes at the end of the
            // statement, which puts the text on disk before reStart.
            std::ofstream(cache.CachePath(item.IsImage() ? item.icon : item.video, type)) << "cached";
        }
        zx::XyxManager::Instance()->reStart(items);
    }
    zx::PushItem& Tile(const std::string& pushKey) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Tile");
        // Inactive until the fields are set, so that the tile does not start work with a missing
        // key, image or player.
        object->SetActive(false);
        bind = engine::GameObject::Create<engine::RectTransform>("Bind", &object->GetTransform());
        icon = bind->AddComponent<engine::RawImage>();
        player = bind->AddComponent<InstantPlayer>();
        auto* tile = object->AddComponent<zx::PushItem>();
        tile->pushKey = pushKey;
        tile->bindObj = bind;
        tile->iconRawImage = icon;
        tile->mediaPlayer = player;
        tile->showScaleV3 = glm::vec3(0.8f);
        tile->loopTime = 3;
        object->SetActive(true);
        world.engine.Step();
        return *tile;
    }
    /// The exposure and click reports since the last look ("false p1" = shown, "true p1" = clicked).
    std::vector<std::string> TakeReports() {
        std::vector<std::string> reports;
        for (const publisher::SimulatedCall& call : world.side->CallsOf("xyxAdClickExposure")) {
            reports.push_back(call.Text(0) + " " + call.Text(1));
        }
        world.side->ClearCalls();
        return reports;
    }

    PublisherTestWorld world;
    std::filesystem::path m_root =
        std::filesystem::temp_directory_path() / ("blockbout-tile-" + std::to_string(::getpid()));
    engine::GameObject* bind = nullptr;
    engine::RawImage* icon = nullptr;
    InstantPlayer* player = nullptr;
};

TEST_F(PushItemTest, ACachedPictureShowsAtOnceAndAClickReportsItAndShowsTheNext) {
    Rotation({Item("p1", true)});
    zx::PushItem& tile = Tile("adlist");
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"false p1"});
    EXPECT_EQ(icon->TextureKey(),
              "file:///" +
                  zx::PushCache(m_root).CachePath(Item("p1", true).icon, zx::XYXFileType::Image).string());
    EXPECT_EQ(bind->GetTransform().LocalScale(), glm::vec3(0.8f));

    // The click is reported for the item on screen before the tile moves on and reports the next
    // exposure.
    tile.OnClick();
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"true p1", "false p1"})); // a rotation of one
    world.Seconds(20.0f);
    EXPECT_TRUE(TakeReports().empty()) << "pictures stay";

    // With an empty rotation the click finds no next item, and the bind object is hidden.
    zx::XyxManager::Instance()->reStart({});
    tile.OnClick(false);
    EXPECT_FALSE(bind->ActiveSelf());
}

TEST_F(PushItemTest, VideosMoveOnAfterTheirLoopTimeOnlyWhileVisible) {
    Rotation({Item("v1", false), Item("v2", false)});
    zx::PushItem& tile = Tile("videolist");
    ASSERT_EQ(player->opened.size(), 1u);
    EXPECT_EQ(bind->GetTransform().LocalScale(), glm::vec3(0.8f));
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"false v1"});

    // 3.5 s passes the loop time of 3 once but not twice, so exactly one new exposure is due.
    world.Seconds(3.5f);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"false v2"});
    tile.SetVisible(false);
    EXPECT_FALSE(player->playing);
    EXPECT_EQ(bind->GetTransform().LocalScale(), glm::vec3(0.0f));
    // Ten seconds would cover three loops; no report shows that a hidden tile does not advance.
    world.Seconds(10.0f);
    EXPECT_TRUE(TakeReports().empty());
    tile.SetVisible(true);
    EXPECT_TRUE(player->playing);
}

TEST_F(PushItemTest, ADestroyedTileGivesItsItemBack) {
    Rotation({Item("p1", true)});
    zx::PushItem& tile = Tile("adlist");
    EXPECT_EQ(tile.DataIndex(), 0);
    // The one item is held by the tile, so no index is free and the answer is -1.
    EXPECT_EQ(zx::XyxManager::Instance()->GetEnablePushIndex("adlist"), -1);
    engine::GameObject::Destroy(&tile.GetGameObject());
    // The step lets the destruction run; after it, index 0 can be handed out again.
    world.engine.Step();
    EXPECT_EQ(zx::XyxManager::Instance()->GetEnablePushIndex("adlist"), 0);
}

} // namespace
