#pragma once

#include "engine/di/Dependencies.h"
#include "engine/store/KeyValueStore.h"
#include "framework/data/IStorage.h"

#include <memory>
#include <string>

namespace framework {

/// One saved text per key in the device key-value store. A text that cannot be read is copied under a
/// backup key of its own before anything can overwrite it, so the player's data is never silently lost.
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
    void KeepUnreadableText(std::string_view keyName, const std::string& text);

    std::shared_ptr<engine::KeyValueStore> m_store;
};

} // namespace framework
