#pragma once

#include "framework/modules/UIPanelData.h"

namespace game {

/// The home panel's data: whether it opens right after a completed level.
class MenuPanelData : public framework::UIPanelData {
public:
    MenuPanelData() = default;
    explicit MenuPanelData(bool levelCompleted) : LevelCompleted(levelCompleted) {}

    bool LevelCompleted = false;
};

} // namespace game
