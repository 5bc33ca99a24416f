#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/AssetReference.h"
#include "engine/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

    /// Reads fields[name] into value when it is present: asset references (AssetReference and its kinds) and
    /// assets loaded with this one (std::shared_ptr of an asset type) go through the catalog, vectors element
    /// by element, anything else through nlohmann-json. A bad value is a field error and leaves value as it
    /// was.
    template <typename T>
    bool ReadField(const nlohmann::json& fields, std::string_view name, T& value) {
        const auto it = fields.is_object() ? fields.find(std::string(name)) : fields.end();
        return it != fields.end() && ReadValue(*it, std::string(name), value);
    }
    template <typename T>
    bool ReadValue(const nlohmann::json& json, const std::string& field, T& value) {
        if constexpr (std::is_base_of_v<AssetReference, T>) {
            value = T(ReadReference(json, field).RuntimeKey(), DatabaseHandle());
            return true;
        } else if constexpr (IsSharedPtr<T>::value) {
            T asset = ResolveAsset<typename T::element_type>(json, field);
            const bool read = asset != nullptr || json.is_null();
            if (read) {
                value = std::move(asset);
            }
            return read;
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) {
                FieldError(field, "must be an array, not " + JsonExcerpt(json));
                return false;
            }
            T items;
            for (std::size_t index = 0; index < json.size(); ++index) {
                typename T::value_type item{};
                ReadValue(json[index], field + "/" + std::to_string(index), item);
                items.push_back(std::move(item));
            }
            value = std::move(items);
            return true;
        } else {
            try {
                value = json.get<T>();
                return true;
            } catch (const nlohmann::json::exception& error) {
                // nlohmann-json reports conversions only by throwing; the field keeps its default.
                FieldError(field, error.what());
                return false;
            }
        }
    }

    /// Logs a bad field, naming the file and the field; the load goes on with the field's default.
    void FieldError(std::string_view field, std::string_view message);
    /// Makes the load fail with this reason.
    void Fail(std::string reason);
    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }

    AssetDatabase& Database() { return m_database; }

private:
    template <typename T>
    struct IsSharedPtr : std::false_type {};
    template <typename T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    std::weak_ptr<AssetDatabase> DatabaseHandle() const;
    std::optional<std::string> ReferenceKey(const nlohmann::json& value, std::string_view field);

    AssetDatabase& m_database;
    AssetOperation& m_operation;
    const CatalogEntry& m_entry;
    std::string m_fieldRoot;
    std::string m_failure;
};

} // namespace engine
