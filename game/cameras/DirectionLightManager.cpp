#include "game/cameras/DirectionLightManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<DirectionLightManager>("DirectionLightManager").Base<engine::Behaviour>();

} // namespace
} // namespace game
