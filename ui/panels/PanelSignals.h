#pragma once

#include <memory>
#include <string>

namespace ui {

class UIPanel;
class HidePanelCommand;

/// A panel starts its show (its state became Showing).
struct ShowPanelSignal {
    UIPanel* Panel = nullptr;
};

/// A panel starts its hide (its state became Hiding).
struct HidePanelSignal {
    UIPanel* Panel = nullptr;
};

/// The manager scheduled a new show of the id.
struct StartShowPanelSignal {
    std::string PanelId;
};

/// The manager scheduled a hide of the id; a listener may cancel Command to keep the panel up.
struct StartHidePanelSignal {
    std::string PanelId;
    std::shared_ptr<HidePanelCommand> Command;
};

} // namespace ui
