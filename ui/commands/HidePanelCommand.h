#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "ui/commands/PanelCommand.h"
#include "ui/commands/UnloadPanelCommand.h"

namespace ui {

/// Plays a panel's hide and unloads it once the panel is hidden.
class HidePanelCommand : public PanelCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<UnloadPanelCommand::Factory>>;
    class Factory : public engine::PlaceholderFactory<HidePanelCommand, UIPanel*, bool> {};

    HidePanelCommand(UIPanel* panel, bool isInstanceAnim,
                     std::shared_ptr<UnloadPanelCommand::Factory> unloadPanelCommandFactory);

protected:
    void Start() override;

private:
    bool CheckHidden();

    std::shared_ptr<UnloadPanelCommand::Factory> m_unloadPanelCommandFactory;
    bool m_isInstanceAnim;
    std::shared_ptr<UnloadPanelCommand> m_unload;
};

} // namespace ui
