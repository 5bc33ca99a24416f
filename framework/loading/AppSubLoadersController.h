#pragma once

#include "engine/di/Dependencies.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/loading/IAppSubLoader.h"

#include <memory>
#include <vector>

namespace framework {

/// Runs every bound sub-loader in one parallel command and follows their mean progress.
class AppSubLoadersController {
public:
    using InjectDeps = engine::Deps<engine::Dep<MacroCommandsFactory>, engine::AllOf<IAppSubLoader>>;
    void Inject(std::shared_ptr<MacroCommandsFactory> macroCommandsFactory,
                std::vector<std::shared_ptr<IAppSubLoader>> appSubLoaders);

    /// The mean progress of the sub-loaders taken by the last GetLoader.
    engine::ReactiveProperty<float>& LoadingProgress() { return m_loadingProgress; }
    const std::vector<std::shared_ptr<IAppSubLoader>>& AppSubLoaders() const { return m_appSubLoaders; }

    /// A parallel command of every sub-loader that gives a command.
    std::shared_ptr<AbstractCommand> GetLoader();
    /// Ends the progress subscriptions.
    void Dispose();

private:
    void LoaderChangeProgress();

    std::shared_ptr<MacroCommandsFactory> m_macroCommandsFactory;
    std::vector<std::shared_ptr<IAppSubLoader>> m_appSubLoaders;
    engine::ReactiveProperty<float> m_loadingProgress{0.0f};
    std::vector<engine::Disposable> m_disposables;
    std::vector<std::shared_ptr<IAppSubLoader>> m_progresses;
};

} // namespace framework
