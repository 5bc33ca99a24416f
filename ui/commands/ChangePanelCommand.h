#pragma once

#include "engine/core/Handle.h"
#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "ui/commands/HidePanelCommand.h"
#include "ui/commands/PanelCommand.h"
#include "ui/commands/ShowPanelCommand.h"

namespace ui {

/// Shows one panel and, once its template has loaded, hides another; completes with the show.
class ChangePanelCommand : public PanelCommand {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<ShowPanelCommand::Factory>, engine::Dep<HidePanelCommand::Factory>>;
    class Factory
        : public engine::PlaceholderFactory<ChangePanelCommand, UIPanel*, std::string,
                                            engine::Handle<engine::Camera>, std::shared_ptr<UIPanelData>,
                                            std::shared_ptr<engine::DiContainer>, bool> {};

    ChangePanelCommand(UIPanel* panel, std::string showingPanelGuid, engine::Handle<engine::Camera> camera,
                       std::shared_ptr<UIPanelData> data,
                       std::shared_ptr<engine::DiContainer> injectContainer, bool isInstanceAnim,
                       std::shared_ptr<ShowPanelCommand::Factory> showPanelCommandFactory,
                       std::shared_ptr<HidePanelCommand::Factory> hidePanelCommandFactory);

    /// The panel the change showed; null until its show has instantiated it.
    UIPanel* ShowingPanel() const { return m_show ? m_show->Panel() : nullptr; }
    const std::string& ShowingPanelId() const { return m_showingPanelGuid; }

protected:
    void Start() override;

private:
    std::shared_ptr<ShowPanelCommand::Factory> m_showPanelCommandFactory;
    std::shared_ptr<HidePanelCommand::Factory> m_hidePanelCommandFactory;
    engine::Handle<UIPanel> m_hidingPanel;
    std::string m_showingPanelGuid;
    engine::Handle<engine::Camera> m_camera;
    std::shared_ptr<UIPanelData> m_data;
    std::shared_ptr<engine::DiContainer> m_injectContainer;
    bool m_isInstanceAnim;
    std::shared_ptr<ShowPanelCommand> m_show;
    std::shared_ptr<HidePanelCommand> m_hide;
};

} // namespace ui
