/*
 * Replaces one panel with another by running a show command and a hide command made by two
 * factories. The show starts first, and the hide follows only when the new panel has loaded, so
 * the old one is not hidden during loading. The result is that of the show command alone; the hide
 * is not waited for.
 */
#include "ui/commands/ChangePanelCommand.h"

#include "engine/log/Log.h"
#include "ui/panels/UIPanel.h"

namespace ui {

// The command goes by the id of the panel being hidden, or an empty id when there is none.
ChangePanelCommand::ChangePanelCommand(UIPanel* panel, std::string showingPanelGuid,
                                       engine::Handle<engine::Camera> camera,
                                       std::shared_ptr<UIPanelData> data,
                                       std::shared_ptr<engine::DiContainer> injectContainer,
                                       bool isInstanceAnim,
                                       std::shared_ptr<ShowPanelCommand::Factory> showPanelCommandFactory,
                                       std::shared_ptr<HidePanelCommand::Factory> hidePanelCommandFactory)
    : PanelCommand(panel != nullptr ? panel->PanelId() : std::string(), panel),
      m_showPanelCommandFactory(std::move(showPanelCommandFactory)),
      m_hidePanelCommandFactory(std::move(hidePanelCommandFactory)), m_hidingPanel(panel),
      m_showingPanelGuid(std::move(showingPanelGuid)), m_camera(camera), m_data(std::move(data)),
      m_injectContainer(std::move(injectContainer)), m_isInstanceAnim(isInstanceAnim) {}

void ChangePanelCommand::Start() {
    m_show = m_showPanelCommandFactory
                 ? m_showPanelCommandFactory->Create(m_showingPanelGuid, m_camera, m_data, m_injectContainer,
                                                     m_isInstanceAnim)
                 : nullptr;
    // Both factories are checked before anything runs, so the new panel is not shown when the old
    // one could not be hidden.
    if (!m_show || !m_hidePanelCommandFactory) {
        engine::Log::Error("ChangePanelCommand '" + PanelId() +
                           "': the show or hide command factory is missing");
        Complete(false);
        return;
    }
    // Weak: this command owns the inner ones, and its registration keeps it alive until it completes.
    std::weak_ptr<ChangePanelCommand> weak = std::static_pointer_cast<ChangePanelCommand>(shared_from_this());
    m_show->PanelLoadedEvent.Add([weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // Kept in a member so that the hide command outlives this handler.
        self->m_hide =
            self->m_hidePanelCommandFactory->Create(self->m_hidingPanel.Get(), self->m_isInstanceAnim);
        if (self->m_hide) {
            self->m_hide->Execute();
        }
    });
    m_show->Completed.Add([weak](framework::ICommand&, bool success) {
        if (auto self = weak.lock()) {
            self->Complete(success);
        }
    });
    // Runs last, since a show that loads or completes at once would otherwise raise its events
    // before the handlers are attached.
    m_show->Execute();
}

} // namespace ui
