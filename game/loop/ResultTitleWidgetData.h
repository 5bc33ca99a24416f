#pragma once

#include "framework/modules/UIPanelData.h"

namespace game {

/// The result screen's title record of a level result: the level object adds it to the level's
/// SessionArgs, the title widget shows the win or the loss title from it.
class ResultTitleWidgetData : public framework::UIPanelData {
public:
    bool IsWin = false;
};

} // namespace game
