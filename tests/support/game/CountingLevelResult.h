/*
 * Stands in for the level result and counts the completions and fails reported to it; restarts are
 * accepted but not counted.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/loop/ILevelResult.h"

namespace testsupport {

/// Counts the outcomes a level reports.
class CountingLevelResult : public game::ILevelResult {
public:
    // The three getters return the same event, so a listener added through one is also reached
    // through the others.
    engine::Event<>& OnLevelCompleteEvent() override { return m_event; }
    engine::Event<>& OnLevelRestartEvent() override { return m_event; }
    engine::Event<>& OnLevelFailEvent() override { return m_event; }
    void OnLevelComplete() override { ++completes; }
    void OnLevelRestart() override {}
    void OnLevelFail() override { ++fails; }

    int completes = 0;
    int fails = 0;

private:
    engine::Event<> m_event;
};

} // namespace testsupport
