/*
 * Fires OnNext as soon as it is entered; the graph picks the way on from the count of remaining
 * sub-levels that SubLevelStartState has already lowered.
 */
#include "game/loop/SubLevelCompleteState.h"

#include "engine/core/TypeRegistry.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<SubLevelCompleteState>("SubLevelCompleteState")
                       .FullName("Quarn.GameCore.Gameplay.States.SubLevelCompleteState")
                       .Base<BaseGameState>()
                       .Interface<engine::IInjectable>();

} // namespace

void SubLevelCompleteState::OnEnter() {
    SetTrigger(GameStateConstants::OnNext);
}

} // namespace game
