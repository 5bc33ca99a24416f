/*
 * Registers the otherwise empty DummyManager behaviour with the engine's type registry.
 */
#include "game/characters/DummyManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<DummyManager>("DummyManager").Base<engine::Behaviour>();

} // namespace
} // namespace game
