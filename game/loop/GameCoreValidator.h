#pragma once

#include "framework/modules/ModuleShowValidator.h"

namespace game {

/// The game core module may always show.
class GameCoreValidator : public framework::ModuleShowValidator {
public:
    bool CanShow(const framework::BaseModule::ArgsPtr&) override { return true; }
};

} // namespace game
