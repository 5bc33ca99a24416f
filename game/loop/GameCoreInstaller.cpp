/*
 * Fills the module's container: the inherited bindings go in first, then the data model, the
 * loader factory and the state hub. The signal declared last is the one LevelEndState fires when a
 * level ends.
 */
#include "game/loop/GameCoreInstaller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "framework/data/DataModel.h"
#include "game/levels/LevelResourceLoader.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/StateManagerProxy.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<GameCoreInstaller>("GameCoreInstaller")
                       .FullName("Quarn.GameCore.Main.Installer")
                       .Base<framework::ScriptableModuleInstaller>();

} // namespace

void GameCoreInstaller::InstallBindings(engine::DiContainer& container) {
    ScriptableModuleInstaller::InstallBindings(container);
    framework::DataModel::BindData<GameCoreDataModel>(container);
    container.BindFactory<LevelResourceLoader::Factory>();
    // GameCoreModuleUi subscribes on the hub it resolves, so it has to be the same instance
    // everyone else gets.
    container.BindInterfacesAndSelfTo<StateManagerProxy>().AsSingle();
    // Without a signal bus the installation still goes through; only the signal stays undeclared.
    if (auto signals = container.TryResolve<engine::SignalBus>()) {
        signals->DeclareSignal<SessionArgsSignal>().OptionalSubscriber();
    }
}

} // namespace game
