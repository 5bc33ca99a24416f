#pragma once

#include "framework/modules/UIPanelData.h"

#include <functional>

namespace rewards {

/// Data of the lose panels: what giving up leads to (the result screen shows the result panel).
class LosePanelData : public framework::UIPanelData {
public:
    std::function<void()> EventReturnToMenu;
};

/// Data of the restart panel.
class RestartPanelData : public LosePanelData {};

} // namespace rewards
