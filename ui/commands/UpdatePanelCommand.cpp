#include "ui/commands/UpdatePanelCommand.h"

#include "ui/panels/UIPanel.h"

namespace ui {

UpdatePanelCommand::UpdatePanelCommand(UIPanel* uiPanel, std::shared_ptr<UIPanelData> uiPanelData)
    : PanelCommand(uiPanel != nullptr ? uiPanel->PanelId() : std::string(), uiPanel),
      m_uiPanelData(std::move(uiPanelData)) {}

void UpdatePanelCommand::Start() {
    UIPanel* panel = LivePanelOrFail();
    if (panel == nullptr) {
        return;
    }
    panel->UpdatePanel(m_uiPanelData);
    Complete(true);
}

} // namespace ui
