/*
 * Keeps track of which state is running and which one ran before it, and passes entries and exits
 * on to subscribers. Both pointers are updated before subscribers are called, so a subscriber that
 * asks for the current or previous state gets the new answer. The interfaces the hub implements
 * are registered here as well.
 */
#include "game/loop/StateManagerProxy.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kIGameState = engine::TypeRegistration<IGameState>("IGameState")
                             .FullName("Quarn.GameCore.Gameplay.Interfaces.IGameState")
                             .AsInterface();
const auto kIGameStateListener = engine::TypeRegistration<IGameStateListener>("IGameStateListener")
                                     .FullName("Quarn.GameCore.Main.IGameStateListener")
                                     .AsInterface();
const auto kIStateComplete = engine::TypeRegistration<IStateComplete>("IStateComplete")
                                 .FullName("Quarn.GameCore.Gameplay.Interfaces.IStateComplete")
                                 .AsInterface();
const auto kILevelExit = engine::TypeRegistration<ILevelExit>("ILevelExit")
                             .FullName("Quarn.GameCore.Gameplay.Interfaces.ILevelExit")
                             .AsInterface();
const auto kILevelResult = engine::TypeRegistration<ILevelResult>("ILevelResult")
                               .FullName("Quarn.GameCore.Gameplay.Interfaces.ILevelResult")
                               .AsInterface();
const auto kStateManagerProxy = engine::TypeRegistration<StateManagerProxy>("StateManagerProxy")
                                    .Interface<IGameState>()
                                    .Interface<IGameStateListener>()
                                    .Interface<IStateComplete>()
                                    .Interface<ILevelExit>()
                                    .Interface<ILevelResult>();

} // namespace

void StateManagerProxy::OnStateEnter(BaseGameState& state) {
    m_currentState = &state;
    m_stateEnterSubscribers.CallEvent(state);
}

void StateManagerProxy::OnStateExit(BaseGameState& state) {
    // If state B enters before state A has exited, B is already current and A's late exit must not
    // clear it.
    if (m_currentState == &state) {
        m_currentState = nullptr;
    }
    // Kept after the exit so that the next state can ask where it came from, as MenuState does. It
    // is a bare pointer, so the state must outlive its exit.
    m_previewState = &state;
    m_stateExitSubscribers.CallEvent(state);
}

} // namespace game
