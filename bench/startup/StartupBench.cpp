#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "engine/web/WebClient.h"
#include "framework/bootstrap/ApplicationStart.h"
#include "framework/bootstrap/EngineServicesInstaller.h"
#include "framework/loading/CoreLoader.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

namespace {

/// The repository's demo content, found from this source file (benchmarks get no content setting).
const std::filesystem::path kContent =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

bool LoadingShown() {
    const framework::CoreLoader* loader = framework::CoreLoader::s_instance.Get();
    return loader == nullptr || !loader->m_loadingScreenController ||
           loader->m_loadingScreenController->GetGameObject().ActiveSelf() ||
           (loader->m_camera && loader->m_camera->ActiveSelf());
}

/// From nothing to the end of start-up: engine, content catalog, application-wide context, start scene,
/// gates, sub-loaders, game scene and the start scene unloaded, headless on a fixed 1/60 s step.
void BM_StartUpToTheGame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine::Engine engine(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        auto database = std::make_shared<engine::AssetDatabase>(kContent);
        engine.AddSystem(database);
        auto web = std::make_shared<engine::WebClient>();
        web->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
        engine.AddSystem(web);
        engine::SceneManager& scenes = engine::SceneManager::Install(engine);
        scenes.SetAssetDatabase(database->WeakSelf());
        scenes.LoadBuildList(kContent);
        engine.System<engine::ProjectContextHolder>().Project().Installers().push_back(
            std::make_shared<framework::EngineServicesInstaller>(std::make_shared<engine::Platform>(), web));
        framework::ApplicationStart::Run(engine.System<engine::ProjectContextHolder>(), scenes);
        engine.Step();
        for (frames = 1; frames < 10000 && LoadingShown(); ++frames) {
            engine.Step();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}
BENCHMARK(BM_StartUpToTheGame)->Unit(benchmark::kMillisecond);

} // namespace
