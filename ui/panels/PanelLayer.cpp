/*
 * Ties one sorting order to a canvas object and tracks the panels assigned to it. The list holds
 * handles and serves as bookkeeping for HasPanel: adding or removing an entry does not reparent,
 * show or destroy the panel.
 */
#include "ui/panels/PanelLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/panels/UIPanel.h"

#include <algorithm>

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<PanelLayer>("PanelLayer").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<PanelLayer>("PanelLayer")
                         .Field("m_canvas", &PanelLayer::m_canvas)
                         .Field("m_canvasScaler", &PanelLayer::m_canvasScaler);
} // namespace

void PanelLayer::SetLayer(int order) {
    // The suffix goes onto the current name, so "Layer" with order 5 becomes "Layer_5".
    GetGameObject().SetName(GetGameObject().Name() + "_" + std::to_string(order));
    if (engine::Canvas* canvas = m_canvas.Get()) {
        canvas->SetSortingOrder(order);
    }
    GetGameObject().SetActive(true);
}

void PanelLayer::AddPanel(UIPanel& panel) {
    m_panels.emplace_back(&panel);
}

void PanelLayer::RemovePanel(UIPanel& panel) {
    // Also sweeps out handles whose panel no longer exists.
    std::erase_if(m_panels,
                  [&](const engine::Handle<UIPanel>& held) { return held.Get() == &panel || !held; });
}

int PanelLayer::LayerOrder() const {
    const engine::Canvas* canvas = m_canvas.Get();
    return canvas != nullptr ? canvas->SortingOrder() : 0;
}

bool PanelLayer::HasPanel() const {
    // Entries of destroyed panels may still be listed, so the size alone would not answer this.
    return std::any_of(m_panels.begin(), m_panels.end(),
                       [](const auto& panel) { return static_cast<bool>(panel); });
}

} // namespace ui
