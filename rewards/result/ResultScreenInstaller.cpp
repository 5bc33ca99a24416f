/*
 * Binds what the result screen needs into the container: the filler of level results and the saved
 * data.
 */
#include "rewards/result/ResultScreenInstaller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/data/DataModel.h"
#include "framework/profile/User.h"
#include "rewards/result/LevelMultipliersConfig.h"
#include "rewards/result/ResultScreenData.h"
#include "rewards/result/ResultScreenSessionFiller.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultScreenInstaller>("ResultScreenInstaller")
                       .FullName("Quarn.ResultScreen.Installer")
                       .Base<framework::ScriptableModuleInstaller>();

} // namespace

void ResultScreenInstaller::InstallBindings(engine::DiContainer& container) {
    ScriptableModuleInstaller::InstallBindings(container);
    // The filler works through its signal subscription and no binding here asks for it, so it is
    // made without waiting for a first request.
    container.BindInterfacesAndSelfTo<ResultScreenSessionFiller>().AsSingle().NonLazy();
    framework::DataModel::BindData<ResultScreenData>(container);
}

} // namespace rewards
