#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "publisher/sdk/xyx/NativeListItem.h"
#include "publisher/sdk/xyx/PushCache.h"

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class RawImage;
} // namespace engine

namespace zx {

class MediaPlayer;
class XyxManager;

/// A cross-promotion tile: shows one promoted item of its rotation at a time, as a picture or a
/// short video cached under the persistent data folder, switches videos on a timer, and reports
/// exposures and clicks.
class PushItem final : public engine::Behaviour {
public:
    /// The tile's button: reports the shown item's click and switches to the next one.
    void OnClick() { OnClick(true); }
    /// Switches (isClick false) or reports a click and switches (true).
    void OnClick(bool isClick);
    /// Switches to the next item when a video is shown and the tile is visible.
    void Loop();
    void SetVisible(bool visible);

    engine::Handle<MediaPlayer> mediaPlayer;
    std::string pushKey = "adlist";
    engine::Handle<engine::GameObject> bindObj;
    engine::Handle<engine::RawImage> iconRawImage;
    glm::vec3 showScaleV3{1.0f};
    /// Heartbeats (seconds of real time) a visible video stays before the next item.
    int loopTime = 15;
    int reloopTime = 2;

    int DataIndex() const { return dataIndex; }
    XYXFileType FileType() const { return fileType; }
    bool IsLoaded() const { return isLoaded; }

protected:
    void Start() override;
    void OnEnable() override { SetVisible(true); }
    void OnDisable() override { SetVisible(false); }
    void Update() override;
    void OnDestroy() override;

private:
    void HeartBeat();
    /// Shows the item's file from the cache, downloading it first when it is not there.
    void ShowFile(const std::string& url);
    /// The item's file is there: shows the picture or starts the video, and reports the exposure.
    void Present(const std::filesystem::path& path);
    void ApplyScale() const;
    std::optional<PushCache> Cache() const;

    std::optional<NativeListItem> xyxItem;
    int dataIndex = -1;
    int cLoopTime = 0;
    XYXFileType fileType = XYXFileType::Image;
    bool isVisible = true;
    bool isLoaded = false;
    float unscaledTime = 0.0f;
    /// Counts switches, so a download that ends after the tile moved on is dropped.
    int m_shown = 0;
    engine::EventHandlerId m_startedListener = 0;
    engine::EventHandlerId m_finishedListener = 0;
};

} // namespace zx
