#pragma once

#include "engine/core/Handle.h"
#include "game/loop/BaseGameStateEvent.h"
#include "game/loop/IGameState.h"
#include "game/loop/IGameStateListener.h"
#include "game/loop/ILevelExit.h"
#include "game/loop/ILevelResult.h"
#include "game/loop/IStateComplete.h"

namespace game {

/// The hub of the game's state machine: states report their entry and exit to it, screens and level
/// objects reach the running state through its five requests, and others subscribe to entries and exits
/// by state type. It holds the states by reference only; the animator owns them.
class StateManagerProxy : public IGameState,
                          public IGameStateListener,
                          public IStateComplete,
                          public ILevelExit,
                          public ILevelResult {
public:
    StateManagerProxy() = default;
    StateManagerProxy(const StateManagerProxy&) = delete;
    StateManagerProxy& operator=(const StateManagerProxy&) = delete;

    engine::Event<>& OnStateCompleteEvent() override { return m_onStateCompleteEvent; }
    engine::Event<>& OnReturnToMenuEvent() override { return m_onReturnToMenuEvent; }
    engine::Event<>& OnLevelCompleteEvent() override { return m_onLevelCompleteEvent; }
    engine::Event<>& OnLevelRestartEvent() override { return m_onLevelRestartEvent; }
    engine::Event<>& OnLevelFailEvent() override { return m_onLevelFailEvent; }

    void OnStateComplete() override { m_onStateCompleteEvent.Invoke(); }
    void OnReturnToMenu() override { m_onReturnToMenuEvent.Invoke(); }
    void OnLevelComplete() override { m_onLevelCompleteEvent.Invoke(); }
    void OnLevelRestart() override { m_onLevelRestartEvent.Invoke(); }
    void OnLevelFail() override { m_onLevelFailEvent.Invoke(); }

    /// Makes the state current, then calls the entry subscribers.
    void OnStateEnter(BaseGameState& state) override;
    /// Clears the current state when it is this one, remembers it as the previous one, then calls the exit
    /// subscribers.
    void OnStateExit(BaseGameState& state) override;

    BaseGameState* CurrentState() const override { return m_currentState; }
    BaseGameState* PreviewState() const override { return m_previewState; }
    BaseGameStateEvent& StateEnterSubscribers() { return m_stateEnterSubscribers; }
    BaseGameStateEvent& StateExitSubscribers() { return m_stateExitSubscribers; }

private:
    engine::Event<> m_onStateCompleteEvent;
    engine::Event<> m_onReturnToMenuEvent;
    engine::Event<> m_onLevelCompleteEvent;
    engine::Event<> m_onLevelRestartEvent;
    engine::Event<> m_onLevelFailEvent;
    BaseGameState* m_currentState = nullptr;
    BaseGameState* m_previewState = nullptr;
    BaseGameStateEvent m_stateEnterSubscribers;
    BaseGameStateEvent m_stateExitSubscribers;
};

} // namespace game
