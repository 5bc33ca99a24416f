/*
 * Holds the language tables in loading order and answers text lookups from the one whose name
 * equals the current selection. Files pass through one JSON check before their table is added, so
 * bad data leaves the loaded tables as they were. Device languages are first matched to a table
 * name, and each successful selection then takes one path that stores, saves and announces it.
 * Lookups find the current table by name each time, so no pointer to it is kept while the list
 * changes.
 */
#include "engine/l10n/Localization.h"

#include "engine/json/JsonText.h"
#include "engine/l10n/LanguageNames.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The four-iterator form of std::equal also compares lengths, so a mere prefix does not match.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The name is tried first and the code only when the name is not recognised: a table named
// "Deutsch" with code "de-DE" counts as "German".
std::string LanguageOf(const LanguageTable& table) {
    const std::string byName = LanguageNames::FromLocale(table.name);
    return byName != LanguageNames::kUnknown ? byName : LanguageNames::FromLocale(table.code);
}

} // namespace

// A replacement keeps the old table's position, and with it the order of Languages() and of device
// matching. Names are compared exactly, case included. Replacing the current language changes
// later lookups at once but does not raise LanguageChanged.
void Localization::AddLanguage(LanguageTable table) {
    for (LanguageTable& existing : m_tables) {
        if (existing.name == table.name) {
            existing = std::move(table);
            return;
        }
    }
    m_tables.push_back(std::move(table));
}

bool Localization::LoadJson(std::string_view text, std::string_view sourceName) {
    const std::string place = "Localization: " + std::string(sourceName);
    std::string error;
    const std::optional<nlohmann::json> parsed = ParseJsonText(text, error);
    if (!parsed || !parsed->is_object()) {
        Log::Error(place + ": not a JSON object" + (parsed ? std::string() : ": " + error));
        return false;
    }
    const nlohmann::json& document = *parsed;
    const auto name = document.find("language");
    const auto entries = document.find("entries");
    // The order of these tests matters: get_ref throws when the value is not a string, so the kind
    // is checked before emptiness.
    if (name == document.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        Log::Error(place + ": \"language\" must be a non-empty text");
        return false;
    }
    if (entries == document.end() || !entries->is_object()) {
        Log::Error(place + ": \"entries\" must be an object of texts");
        return false;
    }
    LanguageTable table;
    table.name = name->get<std::string>();
    // The code is optional: when absent or not a string it stays empty, and CurrentLanguageCode
    // derives one from the name.
    if (const auto code = document.find("code"); code != document.end() && code->is_string()) {
        table.code = code->get<std::string>();
    }
    for (const auto& [key, value] : entries->items()) {
        if (!value.is_string()) {
            Log::Warning(place + ": entry \"" + key + "\" is not a text; skipped");
            continue;
        }
        table.entries.emplace(key, value.get<std::string>());
    }
    AddLanguage(std::move(table));
    return true;
}

bool Localization::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Localization: cannot read " + path.string());
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadJson(text.str(), path.string());
}

int Localization::LoadDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error_code overload, a folder that cannot be opened yields an empty range and sets
    // the error, which is tested after the loop. The extension must be exactly ".json", in lower
    // case.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        Log::Error("Localization: cannot list " + folder.string() + ": " + error.message());
        return 0;
    }
    // Directory order is unspecified. Sorting makes the result repeatable, since a later file
    // replaces an earlier one of the same language name and device matching takes the first fit.
    std::sort(files.begin(), files.end());
    return static_cast<int>(
        std::count_if(files.begin(), files.end(), [this](const auto& f) { return LoadFile(f); }));
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const LanguageTable& table : m_tables) {
        names.push_back(table.name);
    }
    return names;
}

// Exact names are tried over all tables before languages are compared. With "Chinese (Simplified)"
// loaded before "Chinese (Traditional)", a device reporting the latter gets its own table; the
// second pass alone would stop at the first, as both count as "Chinese".
std::optional<std::string> Localization::FindSupportedLanguage(std::string_view deviceLanguage) const {
    for (const LanguageTable& table : m_tables) {
        if (EqualIgnoringCase(table.name, deviceLanguage)) {
            return table.name;
        }
    }
    const std::string wanted = LanguageNames::FromLocale(deviceLanguage);
    // Without this exit, an unrecognised device language would match a table whose own language is
    // also "Unknown".
    if (wanted == LanguageNames::kUnknown) {
        return std::nullopt;
    }
    for (const LanguageTable& table : m_tables) {
        if (LanguageOf(table) == wanted) {
            return table.name;
        }
    }
    return std::nullopt;
}

bool Localization::SelectLanguage(std::string_view name) {
    if (FindTable(name) == nullptr) {
        Log::Warning("Localization::SelectLanguage: no table for \"" + std::string(name) + "\"");
        return false;
    }
    // The selection is set before the save and the event, so a listener that calls Get already
    // reads the new language.
    m_current = std::string(name);
    if (m_store.save) {
        m_store.save(m_current);
    }
    LanguageChanged(m_current);
    return true;
}

bool Localization::SelectDeviceLanguage(std::string_view deviceLanguage) {
    // When no English table is loaded either, SelectLanguage logs a warning and the earlier
    // selection stays.
    const std::string chosen = FindSupportedLanguage(deviceLanguage).value_or(std::string(kFallbackLanguage));
    return SelectLanguage(chosen);
}

bool Localization::RestoreSelection() {
    const std::optional<std::string> remembered = m_store.load ? m_store.load() : std::nullopt;
    // Testing the table here keeps a remembered but unloaded language from logging
    // SelectLanguage's warning. On success the same name is saved again and LanguageChanged is
    // raised.
    if (!remembered || remembered->empty() || FindTable(*remembered) == nullptr) {
        return false;
    }
    return SelectLanguage(*remembered);
}

std::string Localization::CurrentLanguageCode() const {
    const LanguageTable* table = CurrentTable();
    if (table == nullptr) {
        return {};
    }
    return table->code.empty() ? LanguageNames::CodeOf(table->name) : table->code;
}

std::string Localization::Get(const std::string& key) const {
    if (const std::string* text = FindText(key)) {
        return *text;
    }
    // insert reports true only the first time a pair is seen, which limits the warning to one. The
    // line break separates the language from the key, so different pairs do not run together into
    // the same text.
    if (m_reportedMissing.insert(m_current + '\n' + key).second) {
        Log::Warning("Localization::Get: no \"" + key + "\" in \"" + m_current + "\"");
    }
    return key;
}

std::string Localization::GetOr(const std::string& key, std::string_view fallback) const {
    const std::string* text = FindText(key);
    return text != nullptr ? *text : std::string(fallback);
}

bool Localization::HasKey(const std::string& key) const {
    return FindText(key) != nullptr;
}

const std::string* Localization::FindText(const std::string& key) const {
    const LanguageTable* table = CurrentTable();
    if (table == nullptr) {
        return nullptr;
    }
    const auto found = table->entries.find(key);
    return found != table->entries.end() ? &found->second : nullptr;
}

// The pointer leads into m_tables, so it must not be kept across AddLanguage, which may move the
// tables.
const LanguageTable* Localization::FindTable(std::string_view name) const {
    for (const LanguageTable& table : m_tables) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace engine
