#include "ui/commands/HidePanelCommand.h"

#include "engine/log/Log.h"
#include "ui/panels/UIPanel.h"

namespace ui {

HidePanelCommand::HidePanelCommand(UIPanel* panel, bool isInstanceAnim,
                                   std::shared_ptr<UnloadPanelCommand::Factory> unloadPanelCommandFactory)
    : PanelCommand(panel != nullptr ? panel->PanelId() : std::string(), panel),
      m_unloadPanelCommandFactory(std::move(unloadPanelCommandFactory)), m_isInstanceAnim(isInstanceAnim) {}

void HidePanelCommand::Start() {
    UIPanel* panel = LivePanelOrFail();
    if (panel == nullptr) {
        return;
    }
    EveryFrame([this] { return CheckHidden(); });
    panel->HidePanel(m_isInstanceAnim);
}

bool HidePanelCommand::CheckHidden() {
    UIPanel* panel = Panel();
    if (Canceled() || IsCompleted()) {
        return false;
    }
    if (panel == nullptr) {
        engine::Log::Error("HidePanelCommand '" + PanelId() + "': the panel was destroyed while it hid");
        Complete(false);
        return false;
    }
    if (panel->State() != PanelState::Hide) {
        return true;
    }
    m_unload = m_unloadPanelCommandFactory ? m_unloadPanelCommandFactory->Create(panel) : nullptr;
    if (!m_unload) {
        engine::Log::Error("HidePanelCommand '" + PanelId() + "': no unload command factory");
        Complete(false);
        return false;
    }
    std::weak_ptr<HidePanelCommand> weak = std::static_pointer_cast<HidePanelCommand>(shared_from_this());
    m_unload->Completed.Add([weak](framework::ICommand&, bool success) {
        if (auto self = weak.lock()) {
            self->Complete(success);
        }
    });
    m_unload->Execute();
    return false;
}

} // namespace ui
