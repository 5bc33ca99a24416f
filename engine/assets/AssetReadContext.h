#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/AssetReference.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;
class AssetOperation;
struct CatalogEntry;

/// What a loader and a config asset's Read see while one asset is read: its entry and file, and the
/// catalog for references to other assets ({"$asset": "address-or-id"}). Field names given to it are
/// JSON pointer steps below the field root ("m_reward", "m_items/2").
class AssetReadContext {
public:
    AssetReadContext(AssetDatabase& database, AssetOperation& operation, const CatalogEntry& entry);

    const CatalogEntry& Entry() const { return m_entry; }
    /// The checked path of the entry's file, inside the content directory.
    const std::filesystem::path& FilePath() const;
    /// The file's bytes; nothing (and the load fails) when it cannot be read.
    std::optional<std::string> ReadText();
    /// The file parsed as JSON; nothing (and the load fails, naming the place) when it is not JSON.
    std::optional<nlohmann::json> ReadJson();

    /// The JSON pointer that field names are relative to ("/fields" for config assets).
    void SetFieldRoot(std::string pointer) { m_fieldRoot = std::move(pointer); }

    /// A reference loaded now, as a part of this asset, and kept loaded while it is. Null JSON gives an
    /// invalid object silently; a malformed or dangling reference, or one of another type than expected,
    /// gives an invalid object and a field error.
    AssetObject ResolveAsset(const nlohmann::json& value, std::string_view field,
                             const TypeInfo* expected = nullptr);
    template <typename T>
    std::shared_ptr<T> ResolveAsset(const nlohmann::json& value, std::string_view field) {
        return ResolveAsset(value, field, TypeRegistry::Instance().Find<T>()).template As<T>();
    }
    /// A reference loaded later, bound to this database. Null JSON gives an empty reference; a dangling key
    /// is reported and kept (its load fails with the reason).
    AssetReference ReadReference(const nlohmann::json& value, std::string_view field);

    /// Logs a bad field, naming the file and the field; the load goes on with the field's default.
    void FieldError(std::string_view field, std::string_view message);
    /// Makes the load fail with this reason.
    void Fail(std::string reason);
    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }

    AssetDatabase& Database() { return m_database; }

private:
    std::optional<std::string> ReferenceKey(const nlohmann::json& value, std::string_view field);

    AssetDatabase& m_database;
    AssetOperation& m_operation;
    const CatalogEntry& m_entry;
    std::string m_fieldRoot;
    std::string m_failure;
};

} // namespace engine
