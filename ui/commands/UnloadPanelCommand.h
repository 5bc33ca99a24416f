#pragma once

#include "engine/core/Handle.h"
#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "ui/commands/PanelCommand.h"

namespace ui {

class UIManager;

/// De-initialises a panel and destroys its instance, and the layer with it when that was its last panel.
class UnloadPanelCommand : public PanelCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<UIManager>>;
    class Factory : public engine::PlaceholderFactory<UnloadPanelCommand, UIPanel*> {};

    UnloadPanelCommand(UIPanel* panel, std::shared_ptr<UIManager> uiManager);

    /// The unload without waiting for a frame (the manager's shutdown has no next frame).
    static void UnloadNow(UIPanel& panel, UIManager* uiManager);

protected:
    void Start() override;

private:
    engine::Handle<UIManager> m_uiManager;
};

} // namespace ui
