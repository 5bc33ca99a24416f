/*
 * Loads a holder's text, first saving the defaults when no text is stored. Execute goes straight
 * to LoadStored when the key has a text; otherwise it runs a save command and continues from that
 * command's completion.
 */
#include "framework/data/LoadDataCommand.h"

#include "engine/log/Log.h"
#include "framework/data/IPersistenceExtensions.h"

namespace framework {

void LoadDataCommand::Execute() {
    if (!CheckShared("LoadDataCommand::Execute")) {
        return;
    }
    const std::string key = IPersistenceExtensions::GetDefaultSaveKey(*_data);
    if (_storage->HasProperty(key)) {
        LoadStored(key, false);
        return;
    }
    std::shared_ptr<SaveDataCommand> save = _saveDataFactory->Create(_data);
    if (save == nullptr) {
        engine::Log::Error("LoadDataCommand::Execute: no save command for '" + key + "'");
        OnCompleted(false);
        return;
    }
    // Held as long as this command, and answered only while this command lives.
    m_pendingSave = save;
    std::weak_ptr<AbstractCommand> weakSelf = weak_from_this();
    // Add returns the id only after the lambda has been built, so the id lives in a shared cell
    // that the lambda can read later.
    auto listener = std::make_shared<engine::EventHandlerId>(0);
    *listener = save->Completed.Add([this, weakSelf, key, listener](ICommand&, bool success) {
        if (weakSelf.expired()) {
            return;
        }
        m_pendingSave->Completed.Remove(*listener);
        if (success) {
            LoadStored(key, true);
        } else {
            OnCompleted(false);
        }
    });
    // Executed only after the listener is added, because the save can complete inside this call.
    save->Execute();
}

void LoadDataCommand::LoadStored(const std::string& key, bool justCreated) {
    const bool loaded = _storage->Load(*_data, key);
    // Set before OnCompleted, so completion listeners read the value of this load, even when it
    // failed.
    _data->SetJustCreate(justCreated);
    OnCompleted(loaded);
}

std::string LoadDataCommand::ToString() const {
    return "LoadDataCommand(" + IPersistenceExtensions::GetDefaultSaveKey(*_data) + ")";
}

} // namespace framework
