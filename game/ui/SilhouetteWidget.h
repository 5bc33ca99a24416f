#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Sequence.h"
#include "ui/panels/UIPanelData.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <memory>

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
} // namespace engine

namespace game {

class CamerasManager;

/// Which preview camera a silhouette widget shows.
struct SilhouetteWidgetData : ui::UIPanelData {
    explicit SilhouetteWidgetData(engine::Camera* camera = nullptr) : Camera(camera) {}
    engine::Camera* Camera = nullptr;
};

/// A HUD preview of one enemy or of the damaging objects: its camera renders into a texture the size of
/// the widget, framed over the previews' common range during the first 0.1 s.
class SilhouetteWidget : public ui::UiAnimatedWidgetOf<SilhouetteWidgetData>, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;
    void HideWidget(bool immediate) override;

    engine::Handle<engine::RawImage> m_rawImage;

private:
    std::shared_ptr<game::CamerasManager> m_camerasManager;
    engine::Sequence m_framing;
    /// The texture the image draws, held while it does: the level disposes its previews' textures when it
    /// ends, and a preview still up then (a level ended before its fight) would draw freed memory.
    std::shared_ptr<engine::RenderTexture> m_shownTexture;
};

} // namespace game
