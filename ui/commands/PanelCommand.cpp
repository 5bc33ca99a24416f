#include "ui/commands/PanelCommand.h"

#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Stream.h"
#include "ui/panels/UIPanel.h"

namespace ui {

PanelCommand::PanelCommand(std::string panelId, UIPanel* panel)
    : m_panel(panel), m_panelId(std::move(panelId)) {}

void PanelCommand::SetPanel(UIPanel* panel) {
    m_panel = panel;
}

UIPanel* PanelCommand::LivePanelOrFail() {
    UIPanel* panel = Panel();
    if (panel == nullptr) {
        engine::Log::Error(ToString() + ": the panel is already gone");
        Complete(false);
    }
    return panel;
}

void PanelCommand::Execute() {
    if (!CheckShared("PanelCommand::Execute")) {
        return;
    }
    auto self = std::static_pointer_cast<PanelCommand>(shared_from_this());
    m_nextFrame.Dispose();
    m_nextFrame = engine::Observable::NextFrame().Subscribe([self](const std::int64_t&) {
        self->m_nextFrame.Dispose();
        if (self->m_canceled || self->m_started) {
            return;
        }
        self->m_started = true;
        self->Start();
    });
}

void PanelCommand::Cancel() {
    m_canceled = true;
    Complete(false);
}

std::string PanelCommand::ToString() const {
    return AbstractCommand::ToString() + " '" + m_panelId + "'";
}

void PanelCommand::Complete(bool success) {
    if (IsCompleted()) {
        return;
    }
    m_nextFrame.Dispose();
    OnCompleted(success);
}

void PanelCommand::EveryFrame(std::function<bool()> step) {
    auto self = std::static_pointer_cast<PanelCommand>(shared_from_this());
    m_everyFrame.Dispose();
    m_everyFrame =
        engine::Observable::EveryUpdate().Subscribe([self, step = std::move(step)](const std::int64_t&) {
            if (!step()) {
                self->m_everyFrame.Dispose();
            }
        });
}

} // namespace ui
