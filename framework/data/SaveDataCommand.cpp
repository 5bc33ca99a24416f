/*
 * Saves synchronously: once CheckShared passes, OnCompleted receives the storage's answer before
 * Execute returns.
 */
#include "framework/data/SaveDataCommand.h"

#include "framework/data/IPersistenceExtensions.h"

namespace framework {

void SaveDataCommand::Execute() {
    if (!CheckShared("SaveDataCommand::Execute")) {
        return;
    }
    OnCompleted(_storage->Save(*_data, IPersistenceExtensions::GetDefaultSaveKey(*_data)));
}

} // namespace framework
