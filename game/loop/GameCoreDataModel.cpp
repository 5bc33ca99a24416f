/*
 * Registers the saved record and its data model under their full names, so the type registry knows
 * both.
 */
#include "game/loop/GameCoreDataModel.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kData =
    engine::TypeRegistration<GameCoreData>("GameCoreData").FullName("Quarn.GameCore.Main.Data");
const auto kModel = engine::TypeRegistration<GameCoreDataModel>("GameCoreDataModel")
                        .FullName("Quarn.GameCore.Main.DataModel", "Quarn.GameCore")
                        .Base<framework::DataModel>();

} // namespace
} // namespace game
