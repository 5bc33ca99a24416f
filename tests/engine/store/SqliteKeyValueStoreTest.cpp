/*
 * Checks what the SQLite store leaves on disk and how it behaves when the file is unusual, locked,
 * damaged or abandoned in the middle of a write. The tests go around the store, using the plain
 * SQLite API or raw bytes, to inspect or prepare the file, then open it through the store again.
 * Store objects are closed in inner scopes first, so the file is complete when something else
 * reads it. The last test forks a writer process and kills it to show that a value is replaced
 * whole or not at all.
 */
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/store/DeviceStore.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed on return. Earlier content is truncated.
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Rows of a query against the file, read with the plain SQLite API, each row's columns joined by '|'.
std::vector<std::string> Query(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // Opened read-only, so looking at the file cannot create or alter it.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    std::vector<std::string> rows;
    // If the prepare failed, the statement is still null: step then returns an error instead of a
    // row, and the result is empty.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // SQLite returns null for an SQL NULL, which is joined as an empty column. The text is
            // copied because the next step invalidates the pointer.
            const unsigned char* text = sqlite3_column_text(statement, column);
            row += (column > 0 ? "|" : "") +
                   std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

TEST(SqliteKeyValueStoreTest, TheFileHoldsOnePrefsTableWithTextsAsTextAndIntegersAsInteger) {
    TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite3";
    {
        auto store = engine::SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetString("Some.Model", "{\n  \"A\": 1\n}"));
        ASSERT_TRUE(store->SetInt("CanPowerPop", 1));
    }
    EXPECT_EQ(Query(file, "SELECT name FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{"prefs"});
    // The value column has no declared type, so SQLite stores texts and integers as they are given
    // and does not convert them.
    EXPECT_EQ(Query(file, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid"),
              (std::vector<std::string>{"key|TEXT|1", "value||0"}));
    EXPECT_EQ(Query(file, "SELECT key, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"CanPowerPop|integer|1", "Some.Model|text|{\n  \"A\": 1\n}"}));
    // WAL mode is recorded in the file itself, so this separate connection sees it too.
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});

    auto reopened = engine::SqliteKeyValueStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("CanPowerPop"), 1);
    EXPECT_EQ(reopened->GetString("Some.Model"), "{\n  \"A\": 1\n}");
}

TEST(SqliteKeyValueStoreTest, ValuesOfOtherSqlTypesReadAsTextForWhatTheyAre) {
    TempDirectory dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        auto store = engine::SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetString("text", "{}");
        store->SetInt("int", 42);
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Inserted with plain SQL, because the store's own setters write only texts and integers.
    ASSERT_EQ(sqlite3_exec(database,
                           "INSERT INTO prefs VALUES('blob', CAST('{\"a\": 1}' AS BLOB)), ('real', 1.5), "
                           "('null', NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    auto store = engine::SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->ReadAsText("text"), "{}");
    EXPECT_EQ(store->ReadAsText("int"), "42");
    EXPECT_EQ(store->ReadAsText("blob"), "{\"a\": 1}");
    EXPECT_EQ(store->ReadAsText("real"), "1.5");
    // A stored NULL reads as the text "null", while a key that does not exist gives nullopt.
    EXPECT_EQ(store->ReadAsText("null"), "null");
    EXPECT_EQ(store->ReadAsText("missing"), std::nullopt);
    EXPECT_EQ(store->GetString("blob"), "") << "GetString still reads texts only";
}

TEST(SqliteKeyValueStoreTest, AFileThatCannotBeOpenedIsReportedWithItsPathAndReason) {
    TempDirectory directory;
    WriteFile(directory.Path() / "plain-file", "x");
    // A path through a regular file, and a directory nobody may create files in (root included).
    const std::vector<std::filesystem::path> places = {directory.Path() / "plain-file" / "prefs.sqlite3",
                                                       "/proc/prefs.sqlite3"};
    for (const std::filesystem::path& file : places) {
        engine::LogCapture log;
        EXPECT_EQ(engine::SqliteKeyValueStore::Open(file), nullptr) << file;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string())) << file;
        // Part of SQLite's own message, so the log must pass on the reason and not just the path.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unable to open")) << file;
    }
}

TEST(SqliteKeyValueStoreTest, AWriteThatCannotBeStoredFailsAndSaysWhere) {
    TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite3";
    // A wait of 50 ms lets the blocked writes below fail quickly.
    auto store = engine::SqliteKeyValueStore::Open(file, std::chrono::milliseconds(50));
    ASSERT_TRUE(store->SetString("text", "old"));

    // Another connection holds the write lock past the store's patience.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture log;
    EXPECT_FALSE(store->SetString("text", "new"));
    EXPECT_FALSE(store->SetInt("count", 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'text'"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The failed write left the old value, and the same store can write again once the lock is
    // released.
    EXPECT_EQ(store->GetString("text"), "old");
    EXPECT_TRUE(store->SetString("text", "new"));
}

/// A real store file whose pages after the header are overwritten.
std::string DamagedDatabase(const std::filesystem::path& file) {
    {
        auto store = engine::SqliteKeyValueStore::Open(file);
        // Fifty values of 1000 characters take the file well past its first 4096 bytes, so there
        // is something to overwrite.
        for (int i = 0; i < 50; ++i) {
            store->SetString("key" + std::to_string(i), std::string(1000, 'v'));
        }
    }
    // Read only after the store has closed, because closing the last connection moves the WAL's
    // content into the main file.
    std::string bytes = ReadFile(file);
    // The first 4096 bytes stay whole, so the file still has a valid SQLite header and the damage
    // lies further in.
    for (std::size_t i = 4096; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0xA5);
    }
    return bytes;
}

/// A database some other tool made, with a prefs table of its own.
std::string AnotherLayout(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // The table has the expected name but other columns, so checking the name alone would not tell
    // this file apart.
    sqlite3_exec(database, "CREATE TABLE prefs(id INTEGER, data BLOB); INSERT INTO prefs VALUES(1, x'00ff')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    return ReadFile(file);
}

TEST(SqliteKeyValueStoreTest, AnUnreadableFileIsReportedKeptAsItIsAndTheSessionRunsInMemory) {
    struct Case {
        const char* name;
        std::function<std::string(const std::filesystem::path&)> contents;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const std::filesystem::path&) {
             // Does not start with SQLite's file signature, so it cannot be taken for a database.
             return std::string("player notes, not a database\n") + std::string(5000, '\x01');
         }},
        {"damaged database", DamagedDatabase},
        {"database of another layout", AnotherLayout},
    };
    for (const Case& test : cases) {
        TempDirectory directory;
        const std::filesystem::path file = directory.Path() / engine::DeviceStore::FileName;
        const std::string original = test.contents(file);
        // Needed even where the maker left a file behind: DamagedDatabase returns altered bytes,
        // while the disk still holds the intact database.
        WriteFile(file, original);

        engine::LogCapture log;
        std::unique_ptr<engine::KeyValueStore> store = engine::DeviceStore::Open(directory.Path());
        // Unlike SqliteKeyValueStore::Open, which returns null on failure, DeviceStore::Open still
        // hands back a store that works.
        ASSERT_NE(store, nullptr) << test.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string())) << test.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "in-memory")) << test.name;

        EXPECT_TRUE(store->SetString("Some.Model", "{}"));
        EXPECT_EQ(store->GetString("Some.Model"), "{}");
        // Closed before comparing, so anything written on closing would show as well.
        store.reset();
        EXPECT_EQ(ReadFile(file), original) << test.name;
    }
}

/// A text whose every character is tied to the counter in front, so a torn write would show.
std::string Generation(int counter) {
    // Counter 27, for example, gives "27:" followed by 8000 times 'b', as 27 % 26 is 1.
    return std::to_string(counter) + ":" + std::string(8000, static_cast<char>('a' + counter % 26));
}

bool IsWholeGeneration(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Rebuilds the full text from the counter in front and compares, so a wrong length or a mix of
    // two generations fails.
    return colon != std::string::npos && text == Generation(std::stoi(text.substr(0, colon)));
}

/// Waits up to ten seconds for the counter a writer process reports; nullopt when it sent none.
std::optional<int> ReadReport(int pipe) {
    pollfd waiting{pipe, POLLIN, 0};
    int counter = 0;
    // poll also returns 1 when the writer has exited and the pipe is closed; read then yields 0
    // bytes, which counts as no report.
    if (poll(&waiting, 1, 10000) != 1 || read(pipe, &counter, sizeof counter) != sizeof counter) {
        return std::nullopt;
    }
    return counter;
}

TEST(SqliteKeyValueStoreTest, AProcessKilledWhileWritingLeavesTheOldOrTheNewValue) {
    TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite3";
    {
        // Closed again before the fork, because an SQLite connection must not be carried into a
        // child process.
        auto store = engine::SqliteKeyValueStore::Open(file);
        ASSERT_TRUE(store->SetString("text", Generation(0)));
        ASSERT_TRUE(store->SetInt("count", 0));
    }
    int lastSeen = 0;
    // Round n reports after n + 1 writes, so the kills follow one to four finished writes.
    for (int round = 0; round < 4; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // The child never leaves this block: it loops until killed or calls _exit, which skips
        // destructors and exit handlers. Otherwise it would remove the parent's directory and go
        // on running tests.
        if (child == 0) {
            // The writer reports the counter it has stored after a few writes of this round and goes
            // on writing, so the kill that follows the report lands in the middle of a later write.
            close(report[0]);
            auto store = engine::SqliteKeyValueStore::Open(file);
            int counter = store != nullptr ? store->GetInt("count") : 0;
            for (int written = 1;; ++written) {
                ++counter;
                if (store == nullptr || !store->SetString("text", Generation(counter)) ||
                    !store->SetInt("count", counter)) {
                    _exit(1);
                }
                // Sent only after both values are stored, so the parent can rely on the reported
                // counter being in the file.
                if (written == round + 1 && write(report[1], &counter, sizeof counter) != sizeof counter) {
                    _exit(1);
                }
            }
        }
        // The parent must drop its copy of the write end, or the pipe would stay open after the
        // writer's death and the wait would last the full ten seconds.
        close(report[1]);
        const std::optional<int> reported = ReadReport(report[0]);
        close(report[0]);
        // Succeeds even if the writer has already exited, since its process entry remains until
        // waitpid. The status check below tells the two cases apart.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        // Checked only after waitpid, so a writer that sent nothing is still killed and reaped.
        ASSERT_TRUE(reported.has_value()) << "the writer never reported a write";
        // If the last round ended with 5 stored, round 1 continues with 6 and 7 and reports 7,
        // which is 5 + 1 + 1.
        EXPECT_EQ(*reported, lastSeen + round + 1) << "the writer went on from the stored counter";

        // The first open after the kill; SQLite recovers from the WAL left behind and ignores an
        // unfinished transaction.
        auto store = engine::SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        const std::string text = store->GetString("text");
        const int count = store->GetInt("count");
        EXPECT_TRUE(IsWholeGeneration(text)) << text.substr(0, 40);
        // The counter is written right after its text, so it equals the text's or lags it by one.
        const int textCounter = std::stoi(text.substr(0, text.find(':')));
        EXPECT_TRUE(count == textCounter || count == textCounter - 1) << count << " vs " << textCounter;
        EXPECT_GE(count, *reported) << "a write the writer finished was lost";
        // Taken from the file and not from the report, because the writer may have stored more
        // before it was killed.
        lastSeen = count;
    }
}

} // namespace
