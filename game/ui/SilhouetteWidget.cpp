/*
 * Puts a preview camera's picture into a HUD image. Showing passes the camera and the widget's
 * size to the SilhouetteCamerasManager, opens a 0.1 s window of bounds calculation, then gives the
 * camera's target texture to the image and enables the camera. Hiding turns the camera off,
 * empties the image and lets the texture go.
 */
#include "game/ui/SilhouetteWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/SilhouetteCamerasManager.h"

#include <cmath>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<SilhouetteWidget>("SilhouetteWidget")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<SilhouetteWidget>("SilhouetteWidget")
                         .Field("m_rawImage", &SilhouetteWidget::m_rawImage);

} // namespace

void SilhouetteWidget::InjectDependencies(engine::DiContainer& container) {
    m_camerasManager = container.TryResolve<game::CamerasManager>();
}

void SilhouetteWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    engine::Camera* camera = Data() != nullptr ? Data()->Camera : nullptr;
    SilhouetteCamerasManager* manager =
        m_camerasManager != nullptr ? m_camerasManager->SilhouetteCamerasManager() : nullptr;
    if (camera == nullptr || manager == nullptr) {
        return;
    }
    manager->SetIsBoundsCalculating(true);
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&GetTransform());
    const glm::vec2 size = rect != nullptr ? rect->GetRect().Size() : glm::vec2(0.0f);
    // Sizes are rounded up, so a widget of 120.3 by 80 asks for 121 by 80. Without a RectTransform
    // it asks for 0 by 0.
    manager->SetSilhouetteCamera(camera, static_cast<int>(std::ceil(size.x)),
                                 static_cast<int>(std::ceil(size.y)));
    // A second show within 0.1 s restarts the window: the older sequence, left alive, would end
    // the new bounds calculation early.
    m_framing.Kill();
    // The manager can be destroyed before the interval ends, so the callback holds a handle and
    // checks it.
    const engine::Handle<SilhouetteCamerasManager> framing(manager);
    m_framing = engine::Sequence::Create().AppendInterval(0.1f).AppendCallback([framing] {
        if (framing) {
            framing->SetIsBoundsCalculating(false);
        }
    });
    m_shownTexture = camera->TargetTexture();
    if (engine::RawImage* image = m_rawImage.Get()) {
        image->SetTexture(static_cast<const engine::Texture*>(m_shownTexture.get()));
    }
    camera->SetEnabled(true);
}

void SilhouetteWidget::HideWidget(bool immediate) {
    if (Data() != nullptr && Data()->Camera != nullptr) {
        Data()->Camera->SetEnabled(false);
    }
    UiAnimatedWidgetOf::HideWidget(immediate);
    if (engine::RawImage* image = m_rawImage.Get()) {
        // The image drops its raw pointer before the shared one is reset; the other way round it
        // could point at a freed texture.
        image->SetTexture(nullptr);
    }
    m_shownTexture.reset();
}

} // namespace game
