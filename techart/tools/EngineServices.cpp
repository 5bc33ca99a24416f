/*
 * Looks services up in the application-wide container on each call and caches none, so the answer
 * follows what is installed at that moment.
 */
#include "techart/tools/EngineServices.h"

#include "engine/core/Engine.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ProjectContextHolder.h"

namespace techart {
namespace {

// Each step depends on the one before: engine, context holder, installed container. The first that
// is absent ends the lookup with null, so callers must test the result.
template <typename T>
std::shared_ptr<T> Resolve() {
    const engine::Engine* engine = engine::Engine::Current();
    const auto* holder = engine != nullptr ? engine->FindSystem<engine::ProjectContextHolder>() : nullptr;
    return holder != nullptr && holder->IsInstalled() ? holder->Container().TryResolve<T>() : nullptr;
}

} // namespace

std::shared_ptr<engine::DebugConsole> EngineServices::DebugConsole() {
    return Resolve<engine::DebugConsole>();
}

std::optional<std::filesystem::path> EngineServices::DataDirectory() {
    const auto platform = Resolve<engine::Platform>();
    // An empty path counts as no directory, so a returned path is never empty.
    if (!platform || platform->PersistentDataPath().empty()) {
        return std::nullopt;
    }
    return platform->PersistentDataPath();
}

} // namespace techart
