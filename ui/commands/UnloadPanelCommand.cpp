#include "ui/commands/UnloadPanelCommand.h"

#include "engine/core/GameObject.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/PanelLayer.h"
#include "ui/panels/UIPanel.h"

namespace ui {

UnloadPanelCommand::UnloadPanelCommand(UIPanel* panel, std::shared_ptr<UIManager> uiManager)
    : PanelCommand(panel != nullptr ? panel->PanelId() : std::string(), panel), m_uiManager(uiManager.get()) {
}

void UnloadPanelCommand::UnloadNow(UIPanel& panel, UIManager* uiManager) {
    panel.DeInitialize();
    PanelLayer* layer = uiManager != nullptr ? uiManager->FindLayer(panel.GetPanelOrder()) : nullptr;
    if (layer != nullptr) {
        layer->RemovePanel(panel);
    }
    engine::Object::Destroy(&panel.GetGameObject());
    if (layer != nullptr) {
        uiManager->TryDestroyLayer(*layer);
    }
}

void UnloadPanelCommand::Start() {
    UIPanel* panel = LivePanelOrFail();
    if (panel == nullptr) {
        return;
    }
    UnloadNow(*panel, m_uiManager.Get());
    Complete(true);
}

} // namespace ui
