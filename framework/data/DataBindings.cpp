/*
 * Fills the container with what saving needs: the storage, the data models and the command
 * factories. The models are only queued for injection when bound, and they receive the two
 * factories through DataModel::Inject.
 */
#include "framework/data/DataBindings.h"

#include "engine/di/DiContainer.h"
#include "framework/bootstrap/AutoBindDataModels.h"
#include "framework/data/DataModel.h"
#include "framework/data/Storage.h"
#include "framework/profile/User.h"

namespace framework {

void DataBindings::BindStorage(engine::DiContainer& container) {
    container.Bind<IStorage>().To<Storage>().AsSingle();
}

void DataBindings::BindDataModels(engine::DiContainer& container) {
    // The profile is bound directly here, ahead of the sorted list.
    DataModel::BindData<User>(container);
    AutoBindDataModels::BindAll(container);
}

void DataBindings::BindCommandFactories(engine::DiContainer& container) {
    container.BindFactory<LoadDataCommand::Factory>();
    container.BindFactory<SaveDataCommand::Factory>();
}

} // namespace framework
