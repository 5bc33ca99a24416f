#pragma once

#include "engine/core/Event.h"
#include "engine/l10n/LanguageTable.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

/// Translations by key for the selected language. Tables are JSON files:
/// {"language": "Chinese", "code": "zh-CN", "entries": {"key": "text", ...}}.
class Localization {
public:
    /// Where the selected language is remembered (the device key-value store, usually).
    struct SelectionStore {
        std::function<std::optional<std::string>()> load;
        std::function<void(const std::string&)> save;
    };

    static constexpr std::string_view kFallbackLanguage = "English";

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// Adds a table, replacing one of the same name.
    void AddLanguage(LanguageTable table);
    /// Parses one table; sourceName names it in messages. False (and logged) on bad data.
    bool LoadJson(std::string_view text, std::string_view sourceName);
    bool LoadFile(const std::filesystem::path& path);
    /// Loads every *.json of the folder in name order; answers how many loaded.
    int LoadDirectory(const std::filesystem::path& folder);

    /// Names of the loaded tables, in loading order.
    std::vector<std::string> Languages() const;
    /// The loaded language a device language matches, ignoring regional variants:
    /// "Chinese", "zh", "zh_TW" and "Chinese (Simplified)" all match a "Chinese" or "zh-CN" table.
    std::optional<std::string> FindSupportedLanguage(std::string_view deviceLanguage) const;

    /// Makes a loaded language current and remembers it. False (and logged) when not loaded.
    bool SelectLanguage(std::string_view name);
    /// Selects the supported match of the device language, else English.
    bool SelectDeviceLanguage(std::string_view deviceLanguage);
    /// Selects the remembered language; false when none is remembered or it is not loaded.
    bool RestoreSelection();
    void SetSelectionStore(SelectionStore store) { m_store = std::move(store); }

    /// Empty until a language is selected.
    const std::string& CurrentLanguage() const { return m_current; }
    /// The current table's code, else the ISO code of its name; empty when none is selected.
    std::string CurrentLanguageCode() const;

    /// The translation in the current language; the key itself when there is none
    /// (logged once per key and language).
    std::string Get(const std::string& key) const;
    /// The translation, or the fallback when there is none (nothing logged).
    std::string GetOr(const std::string& key, std::string_view fallback) const;
    bool HasKey(const std::string& key) const;

    /// Raised with the new language's name after every selection.
    Event<const std::string&> LanguageChanged;

private:
    const LanguageTable* FindTable(std::string_view name) const;
    const LanguageTable* CurrentTable() const { return FindTable(m_current); }
    const std::string* FindText(const std::string& key) const;

    std::vector<LanguageTable> m_tables;
    std::string m_current;
    SelectionStore m_store;
    mutable std::unordered_set<std::string> m_reportedMissing;
};

} // namespace engine
