#include "framework/data/Storage.h"

#include "engine/log/Log.h"
#include "framework/data/IPersistence.h"
#include "framework/data/IPersistenceExtensions.h"

namespace framework {

bool Storage::HasProperty(std::string_view propertyName) {
    return m_store->HasKey(propertyName);
}

bool Storage::Load(IPersistence& loadingObject, std::string_view keyName) {
    const std::string text = m_store->GetString(keyName);
    std::string error;
    if (loadingObject.ReadPersistence(text, keyName, error)) {
        return true;
    }
    KeepUnreadableText(keyName, text);
    engine::Log::Error("Error on load " + IPersistenceExtensions::GetDefaultSaveKey(loadingObject) +
                       " by key '" + std::string(keyName) + "': " + error + "\r\n   at Storage::Load");
    return false;
}

bool Storage::Save(const IPersistence& savingObject, std::string_view keyName) {
    if (m_store->SetString(keyName, savingObject.WritePersistence())) {
        return true;
    }
    engine::Log::Error("Storage::Save: the store refused the text of " +
                       IPersistenceExtensions::GetDefaultSaveKey(savingObject) + " under '" +
                       std::string(keyName) + "'");
    return false;
}

std::string Storage::FreeBackupKey(std::string_view keyName) const {
    std::string key = std::string(keyName) + BackupSuffix;
    for (int copy = 2; m_store->HasKey(key); ++copy) {
        key = std::string(keyName) + BackupSuffix + "." + std::to_string(copy);
    }
    return key;
}

void Storage::KeepUnreadableText(std::string_view keyName, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const std::string backupKey = FreeBackupKey(keyName);
    if (m_store->SetString(backupKey, text)) {
        engine::Log::Warning("Storage::Load: the unreadable text of '" + std::string(keyName) +
                             "' is kept under '" + backupKey + "'");
    } else {
        engine::Log::Error("Storage::Load: could not keep the unreadable text of '" + std::string(keyName) +
                           "' under '" + backupKey + "'");
    }
}

} // namespace framework
