#include "framework/data/Storage.h"

#include "engine/log/Log.h"
#include "framework/data/IPersistence.h"
#include "framework/data/IPersistenceExtensions.h"

namespace framework {

bool Storage::HasProperty(std::string_view propertyName) {
    return m_store->HasKey(propertyName);
}

bool Storage::Load(IPersistence& loadingObject, std::string_view keyName) {
    // A value of another kind than text (a blob, a number, a null) is read for what it is, so a blob
    // of JSON still loads and anything else is named and kept like a bad text.
    const std::string text = m_store->ReadAsText(keyName).value_or(std::string());
    std::string error;
    std::size_t rejected = 0;
    if (loadingObject.ReadPersistence(text, keyName, error, rejected)) {
        if (rejected > 0) {
            // The next save would drop what was rejected: the player's original text stays aside.
            KeepText(keyName, text,
                     std::to_string(rejected) + (rejected == 1 ? " value" : " values") +
                         " of the text could not be read and " + (rejected == 1 ? "is" : "are") +
                         " at the default");
        }
        return true;
    }
    KeepText(keyName, text, "the text is unreadable");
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

std::string Storage::BackupKey(std::string_view keyName, int copy) {
    return std::string(keyName) + BackupSuffix + (copy > 1 ? "." + std::to_string(copy) : std::string());
}

std::vector<std::string> Storage::BackupKeys(std::string_view keyName) const {
    std::vector<std::string> keys;
    for (int copy = 1; m_store->HasKey(BackupKey(keyName, copy)); ++copy) {
        keys.push_back(BackupKey(keyName, copy));
    }
    return keys;
}

std::string Storage::FreeBackupKey(std::string_view keyName) const {
    return BackupKey(keyName, static_cast<int>(BackupKeys(keyName).size()) + 1);
}

void Storage::KeepText(std::string_view keyName, const std::string& text, const std::string& why) {
    if (text.empty()) {
        return;
    }
    // One copy per text: a text kept by an earlier start is not copied again.
    for (const std::string& kept : BackupKeys(keyName)) {
        if (m_store->GetString(kept) == text) {
            engine::Log::Warning("Storage::Load: '" + std::string(keyName) + "': " + why +
                                 "; its text is already kept under '" + kept + "'");
            return;
        }
    }
    const std::string backupKey = FreeBackupKey(keyName);
    if (m_store->SetString(backupKey, text)) {
        engine::Log::Warning("Storage::Load: '" + std::string(keyName) + "': " + why +
                             "; its text is kept under '" + backupKey + "'");
    } else {
        engine::Log::Error("Storage::Load: '" + std::string(keyName) + "': " + why +
                           "; could not keep its text under '" + backupKey + "'");
    }
}

} // namespace framework
