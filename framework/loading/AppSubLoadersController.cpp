/*
 * Combines the sub-loaders into one parallel command and publishes their average progress.
 * GetLoader collects the commands and subscribes to each loader's progress, every change
 * recomputes the mean, and Dispose ends the subscriptions.
 */
#include "framework/loading/AppSubLoadersController.h"

#include "engine/log/Log.h"

namespace framework {

void AppSubLoadersController::Inject(std::shared_ptr<MacroCommandsFactory> macroCommandsFactory,
                                     std::vector<std::shared_ptr<IAppSubLoader>> appSubLoaders) {
    m_macroCommandsFactory = std::move(macroCommandsFactory);
    m_appSubLoaders = std::move(appSubLoaders);
}

std::shared_ptr<AbstractCommand> AppSubLoadersController::GetLoader() {
    if (!m_macroCommandsFactory) {
        engine::Log::Error("AppSubLoadersController: GetLoader: not injected, no macro command factory");
        return nullptr;
    }
    auto parallel = m_macroCommandsFactory->Create(MacroCommandType::Parallel);
    for (const auto& subLoader : m_appSubLoaders) {
        auto command = subLoader ? subLoader->GetLoader() : nullptr;
        // A null sub-loader or one without a command is left out of the mean as well, so it cannot
        // hold the total below 1.
        if (!command) {
            continue;
        }
        parallel->Add(std::move(command));
        m_progresses.push_back(subLoader);
        m_disposables.push_back(
            subLoader->LoadingProgress().Subscribe([this](float) { LoaderChangeProgress(); }));
    }
    return parallel;
}

void AppSubLoadersController::LoaderChangeProgress() {
    float mean = 0.0f;
    for (const auto& subLoader : m_progresses) {
        // Each loader weighs the same: two at 0.5 and 1.0 give 0.25 + 0.5 = 0.75.
        mean += subLoader->LoadingProgress().Value() / static_cast<float>(m_progresses.size());
    }
    m_loadingProgress.SetValue(mean);
}

// The subscriptions capture this object, so they are ended before the list they read is cleared.
// The last published progress stays.
void AppSubLoadersController::Dispose() {
    for (auto& subscription : m_disposables) {
        subscription.Dispose();
    }
    m_disposables.clear();
    m_progresses.clear();
}

} // namespace framework
