/*
 * Puts the profile back to sub-level 0 and saves it before the base loading step, so that step
 * already sees the reset value.
 */
#include "game/loop/CustomLoadingState.h"

#include "engine/core/TypeRegistry.h"
#include "framework/profile/User.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomLoadingState>("CustomLoadingState")
                       .FullName("Quarn.GameCore.Gameplay.States.CustomLoadingState")
                       .Base<LoadingState>()
                       .Interface<ILoadingState>()
                       .Interface<engine::IInjectable>();

} // namespace

void CustomLoadingState::OnEnter() {
    User->Data().CurrentSubLevel.SetValue(0);
    User->Save();
    LoadingState::OnEnter();
}

} // namespace game
