#pragma once

#include "engine/core/Event.h"

namespace game {

/// Reports the outcome of a sub-level or level to the running state.
class ILevelResult {
public:
    virtual ~ILevelResult() = default;
    virtual engine::Event<>& OnLevelCompleteEvent() = 0;
    virtual engine::Event<>& OnLevelRestartEvent() = 0;
    virtual engine::Event<>& OnLevelFailEvent() = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnLevelRestart() = 0;
    virtual void OnLevelFail() = 0;
};

} // namespace game
