/*
 * Registers the model during static initialization under a short and a full name, together with
 * its base and its auto-bind interface.
 */
#include "framework/gamedata/GameDataModel.h"

#include "engine/core/TypeRegistry.h"

namespace framework {
namespace {

const auto regGameDataModel =
    engine::TypeRegistration<GameDataModel>("GameDataModel")
        .FullName("Modules.Core.Modules.Scripts.Model.GameData.GameDataModel", "Quarn.Core.Modules")
        .Base<DataModel>()
        .Interface<IAutoBindDataModel>();

} // namespace
} // namespace framework
