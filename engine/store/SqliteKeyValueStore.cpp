/*
 * Keeps keys in the prefs table through three statements that are prepared once and reused while
 * the store lives. Open checks the file, sets the journal, creates the table and then calls
 * Prepare; the checks must precede the first write, and the statements cannot be prepared without
 * the table. The readers share Read, which tells a failed read from a missing key, and the writers
 * share RunWrite. Each use of a prepared statement sits inside a StatementUse, so the next call
 * finds it reset and unbound.
 */
#include "engine/store/SqliteKeyValueStore.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace engine {

namespace {

/// Resets a statement and its bindings when a use of it ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementUse() {
        // A select left standing on its row keeps its read transaction open until the reset. The
        // reset does not touch the bindings, so they are cleared separately.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* m_statement;
};

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

/// Runs a statement that returns at most one text row; the text, or empty with the error in reason.
std::optional<std::string> QueryText(sqlite3* database, const char* sql, std::string& reason) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(database);
        // A failed prepare leaves the statement null, which sqlite3_finalize accepts.
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    std::optional<std::string> result;
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // A NULL column becomes an empty text, so that an empty optional means failure alone. The
        // text is copied here because sqlite3_finalize frees SQLite's own.
        result = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    } else if (step == SQLITE_DONE) {
        // Statements that give no row, such as CREATE TABLE, end here and count as success.
        result = "";
    } else {
        reason = sqlite3_errmsg(database);
    }
    sqlite3_finalize(statement);
    return result;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // Parameter 1 is the key in all three statements. The size is passed because a string_view
    // need not end in a zero, and SQLITE_TRANSIENT makes SQLite take its own copy.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

} // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file,
                                                               std::chrono::milliseconds busyTimeout) {
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still gives a handle, which carries the message and has to be
        // closed; it is null when SQLite could not allocate one.
        Log::Error("Key-value store: cannot open " + Quoted(file) + ": " +
                   (database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(opened)));
        sqlite3_close_v2(database);
        return nullptr;
    }
    // From here the store owns the handle, so every early return below closes it through the
    // destructor.
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(file, database));
    // Another process (a save inspector) may hold the lock briefly; wait for it, not for ever.
    sqlite3_busy_timeout(database, static_cast<int>(busyTimeout.count()));

    // Check before anything writes: a file that is not a database, or a damaged one, holds the
    // player's save and must stay as it is.
    std::string reason;
    const std::optional<std::string> check = QueryText(database, "PRAGMA quick_check(1)", reason);
    if (!check || *check != "ok") {
        std::string problem = check ? *check : reason;
        // The report may span lines; this keeps the log entry on one.
        std::replace(problem.begin(), problem.end(), '\n', ' ');
        Log::Error("Key-value store: " + Quoted(file) + " is not a readable database (" + problem +
                   "); it is left untouched");
        return nullptr;
    }
    // Without a prefs table group_concat has no rows and gives NULL, which arrives as an empty
    // text and is accepted. A table with the columns id, key and value gives "id,key,value" and is
    // refused.
    const std::optional<std::string> columns =
        QueryText(database, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", reason);
    if (!columns || (!columns->empty() && *columns != "key,value")) {
        Log::Error("Key-value store: " + Quoted(file) + " holds a prefs table of another layout (" +
                   (columns ? *columns : reason) + "); it is left untouched");
        return nullptr;
    }
    const std::optional<std::string> journal = QueryText(database, "PRAGMA journal_mode=WAL", reason);
    if (!journal) {
        Log::Error("Key-value store: cannot set up " + Quoted(file) + ": " + reason);
        return nullptr;
    }
    if (*journal != "wal") {
        Log::Warning("Key-value store: " + Quoted(file) + " keeps the '" + *journal +
                     "' journal; writes stay atomic but slower");
    }
    // With the write-ahead journal, NORMAL keeps every commit atomic across a crash.
    QueryText(database, "PRAGMA synchronous=NORMAL", reason);
    // The value column has no declared type on purpose of storage: SQLite then converts nothing,
    // and an integer or a text keeps the kind it was bound with, which Read relies on.
    if (!QueryText(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", reason)) {
        Log::Error("Key-value store: cannot create the table in " + Quoted(file) + ": " + reason);
        return nullptr;
    }
    if (!store->Prepare()) {
        return nullptr;
    }
    // SQLite may open a write-protected file read-only although read-write was asked for, so a
    // successful open does not prove that writes will work.
    if (sqlite3_db_readonly(database, "main") == 1) {
        Log::Warning("Key-value store: " + Quoted(file) + " is read-only; changes will not be saved");
    }
    return store;
}

// Takes over the open handle; the statements stay null until Prepare has run.
SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path, sqlite3* database)
    : m_path(std::move(path)), m_database(database) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Finalizing null does nothing, so a store dropped before or halfway through Prepare is
    // cleaned up the same way. The statements go before the connection they belong to.
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    sqlite3_close_v2(m_database);
}

bool SqliteKeyValueStore::Prepare() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        if (sqlite3_prepare_v2(m_database, sql, -1, statement, nullptr) == SQLITE_OK) {
            return true;
        }
        Log::Error("Key-value store: " + Quoted(m_path) +
                   " has an unexpected layout: " + sqlite3_errmsg(m_database));
        return false;
    };
    // The first failure ends the chain and leaves the later statements null; Open then drops the
    // store. The upsert changes an existing row in place, where excluded.value is the value the
    // insert brought.
    return prepare("SELECT value FROM prefs WHERE key = ?1", &m_select) &&
           prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                   &m_upsert) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &m_delete);
}

// Gives nullopt when the read failed, a value of kind Missing when there is no row, and otherwise
// the value. The result owns a copy of the text, since SQLite's pointer is no longer valid once
// the statement is reset on return. Reads are const but step the shared m_select, so they must not
// overlap on one store.
std::optional<SqliteKeyValueStore::StoredValue> SqliteKeyValueStore::Read(std::string_view key) const {
    StatementUse use(m_select);
    BindKey(m_select, key);
    const int step = sqlite3_step(m_select);
    StoredValue value;
    if (step == SQLITE_DONE) {
        return value;
    }
    if (step != SQLITE_ROW) {
        LogFailure("read", key);
        return std::nullopt;
    }
    // The type is asked for first because sqlite3_column_text may convert the value, after which
    // its type is undefined.
    switch (sqlite3_column_type(m_select, 0)) {
    case SQLITE_INTEGER:
        value.kind = StoredValue::Kind::Integer;
        value.integer = sqlite3_column_int64(m_select, 0);
        break;
    case SQLITE_TEXT:
        value.kind = StoredValue::Kind::Text;
        // Taking the byte count keeps a text with zeros inside it whole.
        value.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(m_select, 0)),
                          static_cast<std::size_t>(sqlite3_column_bytes(m_select, 0)));
        break;
    case SQLITE_NULL:
        value.kind = StoredValue::Kind::Other;
        value.text = "null";
        break;
    default:
        // A blob's bytes, or the decimal text SQLite gives a real number.
        value.kind = StoredValue::Kind::Other;
        // A null pointer leaves the text empty; the kind Other still tells it from a missing key.
        if (const unsigned char* text = sqlite3_column_text(m_select, 0)) {
            value.text.assign(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(m_select, 0)));
        }
        break;
    }
    return value;
}

// Reads once and keeps all 64 bits of an integer: 5000000000 comes back as "5000000000", though
// GetInt gives its default for it. A failed read looks like an absent key here.
std::optional<std::string> SqliteKeyValueStore::ReadAsText(std::string_view key) const {
    const std::optional<StoredValue> value = Read(key);
    if (!value || value->kind == StoredValue::Kind::Missing) {
        return std::nullopt;
    }
    return value->kind == StoredValue::Kind::Integer ? std::to_string(value->integer) : value->text;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::optional<StoredValue> value = Read(key);
    // A stored empty text is returned as it is, not replaced by the default, although HasKey
    // reports it absent.
    if (!value || value->kind != StoredValue::Kind::Text) {
        return std::string(defaultValue);
    }
    return value->text;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const std::optional<StoredValue> value = Read(key);
    // The file can hold integers wider than int; 2147483648 gives the default instead of a wrapped
    // number.
    if (!value || value->kind != StoredValue::Kind::Integer ||
        value->integer < std::numeric_limits<int>::min() ||
        value->integer > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(value->integer);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    const std::optional<StoredValue> value = Read(key);
    // An integer 0 and a value of kind Other count as present, a failed read as absent.
    return value && value->kind != StoredValue::Kind::Missing &&
           !(value->kind == StoredValue::Kind::Text && value->text.empty());
}

bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    StatementUse use(m_upsert);
    BindKey(m_upsert, key);
    sqlite3_bind_text(m_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return RunWrite(m_upsert, "write", key);
}

bool SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    StatementUse use(m_upsert);
    BindKey(m_upsert, key);
    // Bound as an integer, the value replaces an earlier text together with its kind, so GetString
    // gives its default from then on.
    sqlite3_bind_int64(m_upsert, 2, value);
    return RunWrite(m_upsert, "write", key);
}

bool SqliteKeyValueStore::DeleteKey(std::string_view key) {
    StatementUse use(m_delete);
    BindKey(m_delete, key);
    return RunWrite(m_delete, "delete", key);
}

bool SqliteKeyValueStore::RunWrite(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    // These writes return no rows, so SQLITE_DONE is the one success. A DELETE that matches
    // nothing ends there too, which is why removing an absent key gives true.
    if (sqlite3_step(statement) == SQLITE_DONE) {
        return true;
    }
    LogFailure(action, key);
    return false;
}

// Call this straight after the failing step, since sqlite3_errmsg describes the connection's
// latest call.
void SqliteKeyValueStore::LogFailure(std::string_view action, std::string_view key) const {
    Log::Error("Key-value store: cannot " + std::string(action) + " key '" + std::string(key) + "' in " +
               Quoted(m_path) + ": " + sqlite3_errmsg(m_database));
}

} // namespace engine
