#pragma once

#include "engine/di/Dependencies.h"
#include "engine/store/KeyValueStore.h"
#include "framework/data/IStorage.h"

#include <memory>
#include <string>
#include <vector>

namespace framework {

/// One saved text per key in the device key-value store. A text that cannot be read, or whose values
/// could not all be read, is copied under a backup key of its own before anything can overwrite it, so
/// the player's data is never silently lost; a text is kept once, however often it is met.
class Storage final : public IStorage {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<engine::KeyValueStore>>;

    /// Appended to a key to name the copy of its unreadable text ("Key.unreadable", then ".unreadable.2"...).
    static constexpr const char* BackupSuffix = ".unreadable";

    explicit Storage(std::shared_ptr<engine::KeyValueStore> store) : m_store(std::move(store)) {}

    bool HasProperty(std::string_view propertyName) override;
    bool Load(IPersistence& loadingObject, std::string_view keyName) override;
    bool Save(const IPersistence& savingObject, std::string_view keyName) override;

    /// The first free backup key of a key.
    std::string FreeBackupKey(std::string_view keyName) const;

private:
    static std::string BackupKey(std::string_view keyName, int copy);
    /// The backup keys in use, in order.
    std::vector<std::string> BackupKeys(std::string_view keyName) const;
    void KeepText(std::string_view keyName, const std::string& text, const std::string& why);

    std::shared_ptr<engine::KeyValueStore> m_store;
};

} // namespace framework
