/*
 * Registers the module under its name, with framework::Module as base, during static
 * initialisation.
 */
#include "game/levels/zones/LevelsZoneModule.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelsZoneModule>("LevelsZoneModule").Base<framework::Module>();

} // namespace
} // namespace game
