/*
 * Registers the validator under its full name and base class; its one check is inline in the
 * header.
 */
#include "game/loop/GameCoreValidator.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<GameCoreValidator>("GameCoreValidator")
                       .FullName("Quarn.GameCore.Main.Validator")
                       .Base<framework::ModuleShowValidator>();

} // namespace
} // namespace game
