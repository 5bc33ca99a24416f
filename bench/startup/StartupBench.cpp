#include "app/GameRunner.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

namespace {

/// The repository's demo content, found from this source file (benchmarks get no content setting).
const std::filesystem::path kContent =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

bool MainModuleShown(const app::GameRunner& runner) {
    const std::vector<std::string> modules = runner.ShownModules();
    return std::find(modules.begin(), modules.end(), "CustomGameCoreModule") != modules.end();
}

/// From nothing to the main module shown, as `blockbout --headless --fixed-dt` runs it: engine, content,
/// application-wide context, start scene, splash, gates, sub-loaders, the main module and the game scene.
void BM_StartUpToTheMainModule(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "blockbout-bench-startup";
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        app::Options options;
        options.headless = true;
        options.fixedDt = 1.0f / 60.0f;
        options.contentDir = kContent.string();
        options.dataDir = dataDir.string();
        options.offline = true;
        app::GameRunner runner(options);
        std::string error;
        if (!runner.Start(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (frames = 0; frames < 10000 && !MainModuleShown(runner); ++frames) {
            runner.RunFrames(1);
        }
    }
    std::filesystem::remove_all(dataDir);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}
BENCHMARK(BM_StartUpToTheMainModule)->Unit(benchmark::kMillisecond);

} // namespace
