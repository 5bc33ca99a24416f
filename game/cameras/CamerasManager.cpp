#include "game/cameras/CamerasManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CamerasManager>("CamerasManager").Base<engine::Behaviour>();

} // namespace
} // namespace game
