/*
 * Drives one promotion tile through its items. OnClick is the central step: it gives the current
 * position back to XyxManager, takes the next one and passes its address to ShowFile, which
 * presents the cached file or downloads it first. Present shows a picture at once, while a video's
 * tile appears only when the player raises Started. Start shows the first item, and Update moves
 * on through a once-a-second heartbeat or when the manager is active.
 */
#include "publisher/sdk/xyx/PushItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/web/WebClient.h"
#include "publisher/sdk/PublisherRuntime.h"
#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/xyx/MediaPlayer.h"
#include "publisher/sdk/xyx/XyxManager.h"

namespace zx {

namespace {

const auto kType = engine::TypeRegistration<PushItem>("PushItem").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<PushItem>("PushItem")
                         .Field("mediaPlayer", &PushItem::mediaPlayer)
                         .Field("pushKey", &PushItem::pushKey)
                         .Field("bindObj", &PushItem::bindObj)
                         .Field("iconRawImage", &PushItem::iconRawImage)
                         .Field("showScaleV3", &PushItem::showScaleV3)
                         .Field("loopTime", &PushItem::loopTime)
                         .Field("reloopTime", &PushItem::reloopTime);

/// The manager while it lives; never creates one (for teardown).
XyxManager* LiveManager() {
    const PublisherRuntime* runtime = PublisherRuntime::Find();
    return runtime != nullptr ? static_cast<XyxManager*>(runtime->Singleton(typeid(XyxManager))) : nullptr;
}

} // namespace

void PushItem::Start() {
    extend::Log::Debug("PushItem Start~~~~~~~~~~");
    if (const std::optional<PushCache> cache = Cache()) {
        cache->EnsureFolders();
    }
    // Listening first: a first video that starts at once still shows its tile.
    if (MediaPlayer* player = mediaPlayer.Get()) {
        // The listener holds a handle instead of a raw pointer and looks the tile up on each call,
        // doing nothing when the lookup gives null.
        engine::Handle<PushItem> self(this);
        m_startedListener = player->Started.Add([self] {
            extend::Log::Debug("OnMediaPlayerEvent Started");
            if (PushItem* tile = self.Get()) {
                tile->isLoaded = true;
                tile->ApplyScale();
            }
        });
        m_finishedListener =
            player->FinishedPlaying.Add([] { extend::Log::Debug("OnMediaPlayerEvent FinishedPlaying"); });
    }
    // No position is held yet (dataIndex is -1), so this reports no click and only fetches the
    // first item.
    OnClick(true);
}

void PushItem::OnDestroy() {
    if (MediaPlayer* player = mediaPlayer.Get()) {
        player->Started.Remove(m_startedListener);
        player->FinishedPlaying.Remove(m_finishedListener);
    }
    // Giving the position back lets another tile with the same pushKey show that item.
    XyxManager* manager = LiveManager();
    if (manager != nullptr && dataIndex >= 0) {
        manager->PushToEnablePushData(dataIndex, pushKey);
    }
}

void PushItem::SetVisible(bool visible) {
    extend::Log::Debug(std::string("SetVisible : ") + (visible ? "True" : "False"));
    isVisible = visible;
    ApplyScale();
    MediaPlayer* player = mediaPlayer.Get();
    if (player != nullptr && fileType == XYXFileType::Video) {
        visible ? player->Play() : player->Pause();
    }
}

void PushItem::ApplyScale() const {
    if (engine::GameObject* tile = bindObj.Get()) {
        // Both flags are needed: a visible tile whose file is still downloading stays at zero
        // scale, and so does a loaded tile that is hidden.
        tile->GetTransform().SetLocalScale(isVisible && isLoaded ? showScaleV3 : glm::vec3(0.0f));
    }
}

void PushItem::Update() {
    XyxManager* manager = LiveManager();
    if (manager != nullptr && manager->getIsActive()) {
        extend::Log::Debug("reloopTime1 = " + std::to_string(reloopTime));
        // Counts down only in updates where the manager is active. From the default 2, the first
        // such update leaves 1 and the second reaches 0 and switches.
        if (--reloopTime == 0) {
            extend::Log::Debug("reloopTime2 = 0");
            manager->setIsActive(false);
            OnClick(false);
        }
    }
    // Unscaled time keeps the heartbeat running at real speed when the game is paused or slowed
    // through its time scale.
    unscaledTime += engine::Engine::Current()->GetTime().UnscaledDeltaTime();
    if (unscaledTime >= 1.0f) {
        HeartBeat();
        unscaledTime = 0.0f;
    }
}

void PushItem::HeartBeat() {
    if (!isVisible) {
        return;
    }
    ++cLoopTime;
    // With the default 15, a video gives way on its fifteenth visible beat. Pictures are not
    // switched by this timer, and beats while hidden are not counted.
    if (cLoopTime >= loopTime && fileType == XYXFileType::Video) {
        OnClick(false);
    }
}

void PushItem::Loop() {
    if (fileType == XYXFileType::Video && isVisible) {
        OnClick(false);
    }
}

void PushItem::OnClick(bool isClick) {
    extend::Log::Debug(std::string("OnClick ") + (isClick ? "True" : "False"));
    cLoopTime = 0;
    XyxManager* manager = XyxManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (dataIndex >= 0) {
        // The click must be reported before the switch below, which replaces xyxItem.
        if (isClick && xyxItem) {
            extend::Log::Debug("handleClick : " + std::to_string(dataIndex));
            manager->handleClick(*xyxItem);
        }
        // Given back before the next one is requested, so a rotation with a single item can show
        // it again instead of running empty.
        manager->PushToEnablePushData(dataIndex, pushKey);
    }
    // Raised even when nothing follows, so a download still running for the previous item can no
    // longer present itself.
    ++m_shown;
    dataIndex = manager->GetEnablePushIndex(pushKey);
    const NativeListItem* next = dataIndex >= 0 ? manager->GetPushData(dataIndex, pushKey) : nullptr;
    // Without a next item the stored one is cleared, so a later click reports nothing, and the
    // tile is deactivated.
    if (next == nullptr) {
        xyxItem.reset();
        if (engine::GameObject* tile = bindObj.Get()) {
            tile->SetActive(false);
        }
        return;
    }
    // Copied because the pointer leads into the manager's rotation, which reStart clears.
    xyxItem = *next;
    // Hides the tile until the new file is ready, so the previous picture is not shown under the
    // new item.
    isLoaded = false;
    ApplyScale();
    fileType = next->IsImage() ? XYXFileType::Image : XYXFileType::Video;
    if (MediaPlayer* player = mediaPlayer.Get()) {
        player->SetEnabled(fileType == XYXFileType::Video);
    }
    if (engine::RawImage* image = iconRawImage.Get()) {
        image->SetEnabled(fileType == XYXFileType::Image);
    }
    ShowFile(fileType == XYXFileType::Image ? next->icon : next->video);
}

// Builds a fresh cache object on each call; it holds only the folder path, so nothing is lost
// between calls.
std::optional<PushCache> PushItem::Cache() const {
    const PublisherRuntime* runtime = PublisherRuntime::Find();
    const engine::Platform* platform = runtime != nullptr ? runtime->Device().platform : nullptr;
    if (platform == nullptr || platform->PersistentDataPath().empty()) {
        engine::Log::Warning(std::string(extend::Log::Pre) +
                             "PushItem: no persistent data folder; nothing is cached");
        return std::nullopt;
    }
    return PushCache(platform->PersistentDataPath());
}

void PushItem::ShowFile(const std::string& url) {
    const std::optional<PushCache> cache = Cache();
    if (!cache) {
        return;
    }
    const std::filesystem::path path = cache->CachePath(url, fileType);
    // Existence is enough here, since Store checks the content before a file gets this name.
    if (std::filesystem::exists(path)) {
        extend::Log::Debug("PushItem OnClick : " + path.string());
        Present(path);
        return;
    }
    engine::Handle<PushItem> self(this);
    // If this download starts at count 3 and a tap raises m_shown to 4, its file is still cached
    // but not presented.
    const int shown = m_shown;
    cache->Download(engine::Engine::Current()->System<engine::WebClient>(), url, fileType,
                    [self, shown](std::optional<std::filesystem::path> stored) {
                        PushItem* tile = self.Get();
                        if (tile != nullptr && tile->m_shown == shown && stored) {
                            tile->Present(*stored);
                        }
                    });
}

void PushItem::Present(const std::filesystem::path& path) {
    if (fileType == XYXFileType::Image) {
        if (engine::RawImage* image = iconRawImage.Get()) {
            image->SetTextureKey("file:///" + path.string());
        }
        // A picture counts as loaded right away; for a video the Started listener sets this flag.
        isLoaded = true;
        ApplyScale();
    } else if (MediaPlayer* player = mediaPlayer.Get()) {
        // The tile shows once the video has started.
        player->OpenMedia(path.string(), true);
    }
    // Reports an exposure, not a click, each time an item's file is presented, whether cached or
    // just downloaded.
    if (XyxManager* manager = LiveManager(); manager != nullptr && xyxItem) {
        manager->XyxAdClickExposure(false, xyxItem->id);
    }
}

} // namespace zx
