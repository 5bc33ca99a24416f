#pragma once

#include "framework/commands/ICommand.h"
#include "framework/modules/UIPanelData.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DiContainer;
}

namespace framework {

/// What a panel request gave back: its command, and for a show of a panel that is not loaded yet, a way
/// to hear once it has loaded.
struct PanelRequest {
    std::shared_ptr<ICommand> command;
    /// Set only for a show that still waits for its panel's template: registers a callback for its load.
    std::function<void(std::function<void()> onPanelLoaded)> whenPanelLoaded;
};

/// The panel manager as the module system uses it; the UI framework implements it. Every request starts
/// on the next frame, so callers chain onto the returned command first.
class IModulePanels {
public:
    virtual ~IModulePanels() = default;

    /// Loads a panel's template; the callback gets whether it loaded.
    virtual void LoadPanel(const std::string& panelId, std::function<void(bool loaded)> callback) = 0;
    virtual PanelRequest ShowPanel(const std::string& panelId, std::shared_ptr<UIPanelData> data,
                                   std::shared_ptr<engine::DiContainer> container,
                                   std::function<void()> callback, bool instant) = 0;
    virtual PanelRequest HidePanel(const std::string& panelId, std::function<void()> callback,
                                   bool instant) = 0;
};

} // namespace framework
