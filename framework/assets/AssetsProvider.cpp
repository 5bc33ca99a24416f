/*
 * Starts asset loads through the database and reports when the labelled start-up set has finished.
 * PreloadAssets filters the catalog by type, counts the loads it started and lets each completion
 * lower the count. Failed loads are logged and counted like the others, so one bad asset cannot
 * hold up the event.
 */
#include "framework/assets/AssetsProvider.h"

#include "engine/assets/AssetId.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace framework {

AssetsProvider::AssetsProvider(std::shared_ptr<engine::AssetDatabase> database)
    : m_database(std::move(database)), m_referenceLoads(m_database) {}

void AssetsProvider::PreloadAssets() {
    std::vector<engine::AssetOperationHandle> started;
    for (const engine::CatalogEntry* location : m_database->Locations(PreloadLabel)) {
        engine::AssetOperationHandle handle = LoadAsset(*location);
        if (handle.IsValid()) {
            started.push_back(handle);
        }
    }
    // With nothing to wait for, the event is raised inside this call, so listeners must subscribe
    // beforehand.
    if (started.empty()) {
        PreloadCompleted();
        return;
    }
    // The whole batch is counted before any handler is attached, so an early completion cannot
    // reach zero too soon. Three loads count 3, 2, 1, 0 and raise the event once; a second preload
    // started meanwhile adds to the same count.
    m_pendingPreloads += static_cast<int>(started.size());
    std::weak_ptr<int> alive = m_lifetime;
    for (engine::AssetOperationHandle& handle : started) {
        handle.Completed().Add([this, alive](const engine::AssetOperationHandle& finished) {
            if (alive.expired()) {
                return;
            }
            if (finished.Status() != engine::AssetStatus::Succeeded) {
                engine::Log::Warning("AssetsProvider::PreloadAssets: '" + finished.Operation()->Key() +
                                     "' did not load: " + finished.OperationException());
            }
            OnPreloadFinished();
        });
    }
}

void AssetsProvider::OnPreloadFinished() {
    if (--m_pendingPreloads == 0) {
        PreloadCompleted();
    }
}

engine::AssetOperationHandle AssetsProvider::LoadAsset(const engine::CatalogEntry& location) {
    // Other types get an invalid handle, which PreloadAssets leaves out of its count.
    if (std::find(PreloadedTypes.begin(), PreloadedTypes.end(), location.type) == PreloadedTypes.end()) {
        return {};
    }
    return m_database->LoadAssetAsync(location.Key());
}

engine::AssetOperationHandle AssetsProvider::LoadByGuid(std::string_view assetId,
                                                        const engine::TypeInfo* expected) {
    if (!engine::AssetId::IsValid(assetId)) {
        engine::Log::Error("AssetsProvider::LoadByGuid: '" + std::string(assetId) +
                           "' is not an asset id (32 lower-case hex digits); nothing is loaded");
        return {};
    }
    return m_database->LoadAssetAsync(assetId, expected);
}

} // namespace framework
