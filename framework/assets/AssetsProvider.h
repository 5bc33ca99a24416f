#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "framework/assets/AssetReferenceExtension.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace framework {

/// The framework's access to the asset service: the start-up preload of everything labelled "Preload",
/// and typed loads by catalog location, asset id and address name.
class AssetsProvider {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<engine::AssetDatabase>>;

    static constexpr std::string_view PreloadLabel = "Preload";
    /// Catalog types the preload loads: object templates, audio clips, sprite atlases, sprites, texts.
    static constexpr std::array<std::string_view, 5> PreloadedTypes{"Template", "AudioClip", "SpriteAtlas",
                                                                    "Sprite", "Text"};

    explicit AssetsProvider(std::shared_ptr<engine::AssetDatabase> database);
    AssetsProvider(const AssetsProvider&) = delete;
    AssetsProvider& operator=(const AssetsProvider&) = delete;

    /// Raised once every preload has finished, whatever each came to.
    engine::Event<> PreloadCompleted;

    /// Starts the preload and returns; the loaded assets stay cached for the session.
    void PreloadAssets();
    /// Starts the load of a location of a preloaded type; an invalid handle for any other type.
    engine::AssetOperationHandle LoadAsset(const engine::CatalogEntry& location);
    template <typename T>
    engine::AssetHandle<T> LoadAsset(const engine::CatalogEntry& location) {
        return m_database->LoadAssetAsync<T>(location.Key());
    }
    /// Starts the load of an asset id; anything that is not 32 lower-case hex digits gives an invalid handle
    /// (logged), so an address can never pass for an id.
    template <typename T>
    engine::AssetHandle<T> LoadByGuid(std::string_view assetId) {
        return engine::AssetHandle<T>(LoadByGuid(assetId, engine::TypeRegistry::Instance().Find<T>()));
    }
    engine::AssetOperationHandle LoadByGuid(std::string_view assetId, const engine::TypeInfo* expected);
    /// Starts the load of a catalog address.
    template <typename T>
    engine::AssetHandle<T> LoadByName(std::string_view addressName) {
        return m_database->LoadAssetAsync<T>(addressName);
    }
    engine::AssetOperationHandle LoadByName(std::string_view addressName) {
        return m_database->LoadAssetAsync(addressName);
    }

    /// Shared loads of asset references answered together (see AssetReferenceExtension).
    AssetReferenceExtension& ReferenceLoads() { return m_referenceLoads; }
    engine::AssetDatabase& Database() { return *m_database; }

private:
    void OnPreloadFinished();

    std::shared_ptr<engine::AssetDatabase> m_database;
    AssetReferenceExtension m_referenceLoads;
    /// Preloads still running.
    int m_pendingPreloads = 0;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
