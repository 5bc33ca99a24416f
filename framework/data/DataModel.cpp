/*
 * Gives data models their saving and loading by wrapping each request in a command made by an
 * injected factory. Save and Load execute the command and return it, while GetLoader leaves the
 * execution to the caller. Both ways of loading go through GetLoader, so its listener updates
 * m_loaded and raises Loaded in either case.
 */
#include "framework/data/DataModel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "framework/bootstrap/IAutoBindDataModel.h"
#include "framework/data/IPersistenceExtensions.h"

namespace framework {
namespace {

const auto regIPersistence = engine::TypeRegistration<IPersistence>("IPersistence")
                                 .FullName("Quarn.Storage.IPersistence")
                                 .AsInterface();
const auto regIAutoBind = engine::TypeRegistration<IAutoBindDataModel>("IAutoBindDataModel")
                              .FullName("Modules.Core.Modules.Scripts.Model.Common.IAutoBindDataModel")
                              .AsInterface();
// A concrete model needs a registration of its own as well: its registered full name becomes its
// save key.
const auto regDataModel = engine::TypeRegistration<DataModel>("DataModel")
                              .FullName("Modules.Core.Modules.Scripts.Model.Common.DataModel")
                              .Interface<IPersistence>();

} // namespace

void DataModel::Inject(std::shared_ptr<SaveDataCommand::Factory> saveDataCommandFactory,
                       std::shared_ptr<LoadDataCommand::Factory> loadDataCommandFactory) {
    _saveDataCommandFactory = std::move(saveDataCommandFactory);
    _loadDataCommandFactory = std::move(loadDataCommandFactory);
}

std::shared_ptr<SaveDataCommand> DataModel::Save() {
    if (_saveDataCommandFactory == nullptr) {
        engine::Log::Error("DataModel::Save: " + IPersistenceExtensions::GetDefaultSaveKey(*this) +
                           " was never injected, nothing saved");
        return nullptr;
    }
    // shared_from_this needs a model already owned by a shared_ptr, as BindData makes it; the
    // command then shares that ownership.
    std::shared_ptr<SaveDataCommand> command = _saveDataCommandFactory->Create(shared_from_this());
    if (command != nullptr) {
        command->Execute();
    }
    return command;
}

std::shared_ptr<LoadDataCommand> DataModel::Load() {
    // The listener is attached before Execute, since the load can complete inside that call.
    std::shared_ptr<LoadDataCommand> command = GetLoader();
    if (command != nullptr) {
        command->Execute();
    }
    return command;
}

std::shared_ptr<LoadDataCommand> DataModel::GetLoader() {
    if (_loadDataCommandFactory == nullptr) {
        engine::Log::Error("DataModel::GetLoader: " + IPersistenceExtensions::GetDefaultSaveKey(*this) +
                           " was never injected, nothing loaded");
        return nullptr;
    }
    // Each call makes a new command with its own listener, so executing two loaders raises Loaded
    // twice.
    std::shared_ptr<LoadDataCommand> command = _loadDataCommandFactory->Create(shared_from_this());
    if (command != nullptr) {
        // The listener holds the model weakly and adds no ownership beyond the command's own.
        std::weak_ptr<DataModel> self = weak_from_this();
        command->Completed.Add([self](ICommand&, bool) {
            if (const std::shared_ptr<DataModel> model = self.lock()) {
                // Set before the event is raised, so handlers of Loaded already see IsLoaded() as
                // true.
                model->m_loaded = true;
                model->Loaded.Invoke();
            }
        });
    }
    return command;
}

} // namespace framework
