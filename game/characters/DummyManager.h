#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The game scene's pose-handle manager: finger input on the player's pose handles.
class DummyManager : public engine::Behaviour {};

} // namespace game
