/*
 * Applies the loading screen controller's calls to the scene's widgets. Each method reads its
 * handle at the time of the call and does nothing if the object is unset or gone, so a scene may
 * leave parts out. The view keeps no progress or visibility state of its own; the widgets hold it.
 */
#include "ui/loading/LoadingScreenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/utils/TextLabels.h"

#include <algorithm>

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<LoadingScreenView>("LoadingScreenView")
                       .Base<engine::Behaviour>()
                       .Interface<framework::ILoadingScreenView>();
// The registered names are plain strings beside the member pointers, so renaming a member does not
// rename its field.
const auto kFields = engine::FieldRegistration<LoadingScreenView>("LoadingScreenView")
                         .Field("m_progressBar", &LoadingScreenView::m_progressBar)
                         .Field("m_percent", &LoadingScreenView::m_percent)
                         .Field("m_gameIcon", &LoadingScreenView::m_gameIcon)
                         .Field("m_androidIcon", &LoadingScreenView::m_androidIcon)
                         .Field("m_halvernLogo", &LoadingScreenView::m_halvernLogo)
                         .Field("m_gameNameText", &LoadingScreenView::m_gameNameText);

void SetActiveOf(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}
} // namespace

void LoadingScreenView::SetProgressBar(float value) {
    if (engine::Slider* bar = m_progressBar.Get()) {
        // Progress outside the range is cut to it: 1.2 fills the bar and -0.1 empties it.
        bar->SetNormalizedValue(std::clamp(value, 0.0f, 1.0f));
    }
}

void LoadingScreenView::SetPercentText(const std::string& text) {
    SetTextOf(m_percent, text);
}

void LoadingScreenView::SetPercentVisible(bool visible) {
    if (engine::Text* percent = m_percent.Get()) {
        // This switches the label's whole object, so anything placed under it goes with it.
        percent->GetGameObject().SetActive(visible);
    }
}

void LoadingScreenView::ShowGameIcon() {
    engine::Image* icon = m_gameIcon.Get();
    if (icon == nullptr) {
        return;
    }
    // The sprite is changed before the icon is activated, so the earlier one is not shown first.
    // The icon's present sprite size is passed along with the new key.
    if (!m_androidIcon.empty()) {
        icon->SetSprite(m_androidIcon, icon->SpriteSize());
    }
    icon->GetGameObject().SetActive(true);
}

void LoadingScreenView::SetLogoVisible(bool visible) {
    SetActiveOf(m_halvernLogo, visible);
}

void LoadingScreenView::SetGameNameVisible(bool visible) {
    SetActiveOf(m_gameNameText, visible);
}

} // namespace ui
