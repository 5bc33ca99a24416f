/*
 * Registers LevelInfo by name in the engine's type registry, as a Behaviour.
 */
#include "game/levels/LevelInfo.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<LevelInfo>("LevelInfo").Base<engine::Behaviour>();

} // namespace
} // namespace game
