#pragma once

#include "framework/modules/UIPanelData.h"
#include "game/loop/MoneyProfitData.h"
#include "game/loop/ResultTitleWidgetData.h"

#include <functional>
#include <memory>

namespace engine {
class ObjectTemplate;
}

namespace rewards {

class TimerWidget;

// The records the level's SessionArgs carry for the result panel's widgets, one per widget kind. The
// title and coin records live with the level outcome, since the level objects fill them.
using game::MoneyProfitData;
using game::ResultTitleWidgetData;

/// The level number the level widget shows (one-based).
class ResultLevelWidgetData : public framework::UIPanelData {
public:
    int LevelNumber = 0;
};

/// Stars earned out of all.
class StarsWidgetData : public framework::UIPanelData {
public:
    int AllStarsCount = 0;
    int ActiveStarsCount = 0;
    bool IsAnimate = false;
};

/// A progress that runs from a start to an end value out of a maximum.
class AccuracyData : public framework::UIPanelData {
public:
    float StartProgress = 0.0f;
    float EndProgress = 0.0f;
    float MaxProgress = 0.0f;
    bool IsAnimate = false;
};

/// The one-based place on a leaderboard.
class LeaderboardPositionData : public framework::UIPanelData {
public:
    int Position = 0;
};

/// One value the level measured.
class TargetParameterWidgetData : public framework::UIPanelData {
public:
    float TargetParameterValue = 0.0f;
};

/// A model to show in a 3D slot.
class ModelData : public framework::UIPanelData {
public:
    std::shared_ptr<const engine::ObjectTemplate> Model3d;
};

/// A countdown and what to do when it has run out.
class TimerWidgetData : public framework::UIPanelData {
public:
    std::function<void(TimerWidget&)> EventTimerFinished;
    float Seconds = 0.0f;
};

} // namespace rewards
