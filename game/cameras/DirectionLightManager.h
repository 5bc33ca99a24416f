#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The game scene's directional light, which the levels' camera states adjust.
class DirectionLightManager : public engine::Behaviour {};

} // namespace game
