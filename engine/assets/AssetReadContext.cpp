/*
 * Gives a loader the entry's file as text or JSON and turns reference values into loaded assets or
 * bound references. Problems take two routes: Fail records a reason that fails the whole load,
 * while FieldError only logs and lets reading go on.
 */
#include "engine/assets/AssetReadContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetJson.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"

#include <fstream>
#include <sstream>

namespace engine {

AssetReadContext::AssetReadContext(AssetDatabase& database, AssetOperation& operation,
                                   const CatalogEntry& entry)
    : m_database(database), m_operation(operation), m_entry(entry) {}

const std::filesystem::path& AssetReadContext::FilePath() const {
    return m_entry.path;
}

std::optional<std::string> AssetReadContext::ReadText() {
    std::ifstream stream(m_entry.path, std::ios::binary);
    if (!stream) {
        Fail("cannot open the file");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing, which marks only the text stream as failed; the result is
    // then an empty string, not a load failure.
    text << stream.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> AssetReadContext::ReadJson() {
    std::optional<std::string> text = ReadText();
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    std::optional<nlohmann::json> json = ParseJsonText(*text, error);
    if (!json) {
        Fail("not valid JSON: " + error);
    }
    return json;
}

AssetObject AssetReadContext::ResolveAsset(const nlohmann::json& value, std::string_view field,
                                           const TypeInfo* expected) {
    const std::optional<std::string> key = ReferenceKey(value, field);
    if (!key) {
        return {};
    }
    std::string error;
    // The operation is passed along so that the dependency is tied to the asset being read. A
    // dependency error stays a field error and does not call Fail.
    AssetObject asset = m_database.LoadDependency(m_operation, *key, expected, error);
    if (!error.empty()) {
        FieldError(field, error);
    }
    return asset;
}

AssetReference AssetReadContext::ReadReference(const nlohmann::json& value, std::string_view field) {
    const std::optional<std::string> key = ReferenceKey(value, field);
    if (!key) {
        return AssetReference();
    }
    // Only the catalog is consulted; nothing is loaded here.
    if (m_database.Catalog().Find(*key) == nullptr) {
        FieldError(field, "no asset at '" + *key + "' in " + m_database.Catalog().CatalogFile());
    }
    return AssetReference(*key, m_database.WeakSelf());
}

std::weak_ptr<AssetDatabase> AssetReadContext::DatabaseHandle() const {
    return m_database.WeakSelf();
}

std::optional<std::string> AssetReadContext::ReferenceKey(const nlohmann::json& value,
                                                          std::string_view field) {
    // Null means no reference and is silent, unlike a malformed value. Callers see no key in both
    // cases, so they need no report of their own.
    if (value.is_null()) {
        return std::nullopt;
    }
    std::optional<std::string> key = AssetJson::ReferenceKey(value);
    if (!key) {
        FieldError(field,
                   "a reference is written {\"$asset\": \"address-or-id\"}, not " + JsonExcerpt(value));
    }
    return key;
}

void AssetReadContext::FieldError(std::string_view field, std::string_view message) {
    // With root "/fields" and field "m_items/2" the message names "/fields/m_items/2".
    Log::Error("AssetDatabase: " + m_entry.file + ": " + m_fieldRoot + "/" + std::string(field) + ": " +
               std::string(message));
}

void AssetReadContext::Fail(std::string reason) {
    // The first reason wins, so a later general failure cannot hide the cause. The reason must not
    // be empty, since Failed tests the text itself.
    if (m_failure.empty()) {
        m_failure = std::move(reason);
    }
}

} // namespace engine
