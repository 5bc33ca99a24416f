#pragma once

#include "framework/bootstrap/ScriptableModuleInstaller.h"

namespace game {

/// The game core module's installer: the game core data model, the level resource loader factory, the
/// state hub as a single instance under all its interfaces, and the SessionArgs signal.
class GameCoreInstaller : public framework::ScriptableModuleInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
