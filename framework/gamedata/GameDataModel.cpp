#include "framework/gamedata/GameDataModel.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/AutoBindDataModels.h"

namespace framework {
namespace {

const auto regGameDataModel =
    engine::TypeRegistration<GameDataModel>("GameDataModel")
        .FullName("Modules.Core.Modules.Scripts.Model.GameData.GameDataModel", "Quarn.Core.Modules")
        .Base<DataModel>()
        .Interface<IAutoBindDataModel>();
const framework::AutoBindDataModel<GameDataModel> autoBindGameDataModel;

} // namespace
} // namespace framework
