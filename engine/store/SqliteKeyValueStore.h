#pragma once

#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The device key-value store in one SQLite file with one table, prefs(key TEXT PRIMARY KEY, value):
/// texts as TEXT and integers as INTEGER, so the file reads with any SQLite tool. Every write is a
/// transaction of its own in a write-ahead journal, so a crash leaves the old value or the new one.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    /// How long a read or write waits for another process (a save inspector) to release the file.
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{1000};

    /// Opens the file, creating it and the table when missing. Null when it cannot be opened, is not a
    /// database or is damaged; the reason is logged with the path and the file is left untouched.
    static std::unique_ptr<SqliteKeyValueStore>
    Open(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout = DefaultBusyTimeout);
    ~SqliteKeyValueStore() override;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    bool SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    std::optional<std::string> ReadAsText(std::string_view key) const override;

    const std::filesystem::path& Path() const { return m_path; }

private:
    /// What a key holds: nothing, an integer, a text, or something else (a value of another SQL type,
    /// whose text form is kept).
    struct StoredValue {
        enum class Kind { Missing, Integer, Text, Other } kind = Kind::Missing;
        std::int64_t integer = 0;
        std::string text;
    };

    SqliteKeyValueStore(std::filesystem::path path, sqlite3* database);
    bool Prepare();
    std::optional<StoredValue> Read(std::string_view key) const;
    /// Runs a prepared write whose parameters are bound; false (logged) when it did not complete.
    bool RunWrite(sqlite3_stmt* statement, std::string_view action, std::string_view key);
    void LogFailure(std::string_view action, std::string_view key) const;

    std::filesystem::path m_path;
    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
};

} // namespace engine
