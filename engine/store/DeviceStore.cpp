/*
 * Tries the SQLite store first and falls back to a new in-memory one when that gives null. Callers
 * get a store either way, and the warning tells which one serves the session.
 */
#include "engine/store/DeviceStore.h"

#include "engine/log/Log.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {

std::unique_ptr<KeyValueStore> DeviceStore::Open(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / FileName;
    if (std::unique_ptr<SqliteKeyValueStore> store = SqliteKeyValueStore::Open(file)) {
        return store;
    }
    Log::Warning("Key-value store: using an in-memory store for this session instead of '" + file.string() +
                 "'; nothing will be saved");
    return std::make_unique<MemoryKeyValueStore>();
}

} // namespace engine
