#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetDownloadSize.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetListHandle.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetOperation.h"
#include "engine/core/FrameSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// The asset service: the catalog of a content directory, one loader per catalog type, and the operations
/// that load, share and release assets by address, id or label. Loads run when the frame loop updates it,
/// on the main thread, so a load never finishes inside the call that starts it and completion handlers
/// always run on a later update. Files are only ever opened through the catalog's checked entries:
/// keys built from saved or remote ids are looked up, never joined into paths.
class AssetDatabase : public FrameSystem {
public:
    /// Catalog type of configuration assets and of text assets, registered from the start.
    static constexpr std::string_view ConfigType = "Config";
    static constexpr std::string_view TextType = "Text";

    /// Reads the catalog once; each problem is logged as an error and kept in CatalogProblems().
    explicit AssetDatabase(std::filesystem::path contentDir,
                           std::string catalogFile = std::string(AssetCatalog::DefaultFile));
    ~AssetDatabase() override;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const AssetCatalog& Catalog() const { return m_catalog; }
    const std::vector<ContentProblem>& CatalogProblems() const { return m_catalogProblems; }

    /// Reads every entry of this catalog type with the loader, replacing an earlier one.
    void RegisterLoader(std::string type, std::shared_ptr<AssetLoader> loader);
    AssetLoader* FindLoader(std::string_view type) const;

    /// Starts or joins the load of an address or id. A result that is not of the expected type (when given)
    /// is reported when the load finishes. An unknown key gives a handle that fails on the next update.
    AssetOperationHandle LoadAssetAsync(std::string_view key, const TypeInfo* expected = nullptr);
    template <typename T>
    AssetHandle<T> LoadAssetAsync(std::string_view key) {
        return AssetHandle<T>(LoadAssetAsync(key, TypeRegistry::Instance().Find<T>()));
    }

    /// Loads every asset with the label. It fails when no asset has it or one of them fails to load; the
    /// assets that did load stay in Results() either way.
    AssetOperationHandle LoadAssetsAsync(std::string_view label);
    template <typename T>
    AssetListHandle<T> LoadAssetsAsync(std::string_view label) {
        return AssetListHandle<T>(LoadAssetsAsync(label));
    }

    /// Loads a template and makes an instance of it through its loader; releasing the handle destroys the
    /// instance and gives back the template.
    AssetOperationHandle InstantiateAsync(std::string_view key, InstantiateParameters parameters);
    /// As LoadAssetAsync, with the template's component of the given type as the result.
    AssetOperationHandle LoadComponentAsync(std::string_view key, const TypeInfo& component);
    /// As InstantiateAsync, with the instance's component of the given type as the result.
    AssetOperationHandle InstantiateComponentAsync(std::string_view key, const TypeInfo& component,
                                                   InstantiateParameters parameters);
    /// The component of the given type on a template or instance of the asset at key; invalid when none.
    AssetObject FindComponent(std::string_view key, const AssetObject& object,
                              const TypeInfo& component) const;

    /// Gives back one reference of the handle's operation; the last one unloads (handles do this themselves).
    void Release(const AssetOperationHandle& handle);

    /// A built-in resource by name, loaded at once and kept for the database's life. Null when no entry has
    /// that resource name (no error: callers decide whether a resource is optional) or when it fails to load.
    AssetObject LoadResource(std::string_view name, const TypeInfo* expected = nullptr);
    template <typename T>
    std::shared_ptr<T> LoadResource(std::string_view name) {
        return LoadResource(name, TypeRegistry::Instance().Find<T>()).template As<T>();
    }

    /// Catalog entries with the label, in catalog order.
    std::vector<const CatalogEntry*> Locations(std::string_view label) const {
        return m_catalog.WithLabel(label);
    }
    /// Bytes still to download before the key loads: content is local, so always 0.
    std::int64_t DownloadSize(std::string_view) const { return 0; }
    /// The same as a request answered on a later update: it fails (through the exception handler) when the
    /// key names no asset of the catalog.
    AssetHandle<AssetDownloadSize> GetDownloadSizeAsync(std::string_view key);

    /// What the database does with a failed operation and its reason; by default it logs the reason as an
    /// error. A check may put its own in for a while and then restore the one it found.
    using ExceptionHandler =
        std::function<void(const AssetOperationHandle& operation, const std::string& reason)>;
    const ExceptionHandler& GetExceptionHandler() const { return m_exceptionHandler; }
    /// A null handler puts the logging one back.
    void SetExceptionHandler(ExceptionHandler handler);

    int Order() const override { return -1000; }
    void Update(const Time&) override { Poll(); }
    /// Runs the loads started before this call, then the completion handlers that are due.
    void Poll();

    /// Reads as expired once the database is destroyed; references and operations hold this.
    std::weak_ptr<AssetDatabase> WeakSelf() const { return m_self; }

private:
    friend class AssetCompletedEvent;
    friend class AssetReadContext;

    using Step = std::function<AssetObject(const AssetObject& source, std::string& error)>;

    std::shared_ptr<AssetOperation> NewOperation(std::string key);
    std::shared_ptr<AssetOperation> AcquireEntry(const CatalogEntry& entry);
    /// The shared load of a key, or an operation that fails with the reason when the key is unknown.
    std::shared_ptr<AssetOperation> AcquireKey(std::string_view key);
    std::shared_ptr<AssetOperation> Failing(std::string key, std::string reason);
    std::shared_ptr<AssetOperation> Instantiation(std::string_view key, InstantiateParameters parameters);
    /// An operation that waits for the source and then turns its result into its own.
    std::shared_ptr<AssetOperation> Chain(std::shared_ptr<AssetOperation> source, Step step,
                                          AssetOperation::Unloader unload = {});
    std::shared_ptr<AssetLoader> LoaderOf(std::string_view key) const;
    /// Finds the component on a template or an instance ("holder" names which, for the message).
    static Step ComponentStep(std::shared_ptr<AssetLoader> loader, const TypeInfo& component,
                              std::string_view holder);

    void LoadEntry(AssetOperation& operation, const CatalogEntry& entry);
    void FinishLabel(AssetOperation& operation);
    /// A dependency of the asset being read, loaded now and kept while that asset is.
    AssetObject LoadDependency(AssetOperation& dependent, std::string_view key, const TypeInfo* expected,
                               std::string& error);
    void RunNow(AssetOperation& operation);
    void Succeed(AssetOperation& operation, AssetObject result);
    /// Logs the reason unless told it was reported already.
    void Fail(AssetOperation& operation, std::string reason, bool report = true);
    void ReportRequestedTypes(AssetOperation& operation);
    static void RequestType(AssetOperation& operation, const TypeInfo* expected);
    void ReleaseOperation(const std::shared_ptr<AssetOperation>& operation);
    void Unload(AssetOperation& operation);
    void ScheduleCompletion(const std::shared_ptr<AssetOperation>& operation);
    void DeliverCompletions();
    std::string Describe(const CatalogEntry& entry) const;

    std::shared_ptr<int> m_lifetime;
    std::shared_ptr<AssetDatabase> m_self;
    AssetCatalog m_catalog;
    std::vector<ContentProblem> m_catalogProblems;
    std::unordered_map<std::string, std::shared_ptr<AssetLoader>> m_loaders;
    /// The shared load of every entry that is referenced.
    std::unordered_map<const CatalogEntry*, std::shared_ptr<AssetOperation>> m_loaded;
    std::vector<std::shared_ptr<AssetOperation>> m_pending;
    std::vector<std::shared_ptr<AssetOperation>> m_due;
    /// Built-in resources, kept for the database's life.
    std::vector<std::shared_ptr<AssetOperation>> m_resources;
    /// Entries being read right now, to refuse reference cycles.
    std::unordered_set<const CatalogEntry*> m_reading;
    ExceptionHandler m_exceptionHandler;
};

} // namespace engine
