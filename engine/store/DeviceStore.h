#pragma once

#include "engine/store/KeyValueStore.h"

#include <filesystem>
#include <memory>

namespace engine {

/// Opens the device key-value store of a data directory.
class DeviceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    /// The SQLite store at DIR/prefs.sqlite3. When that file cannot be used (unwritable place, not a
    /// database, damaged) the failure is logged, the file is kept as it is, and an in-memory store
    /// serves the session instead, so the game runs on without saving.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataDirectory);
};

} // namespace engine
