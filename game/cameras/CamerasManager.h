#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The game scene's cameras: the level's camera states and the silhouette cameras drive them.
class CamerasManager : public engine::Behaviour {};

} // namespace game
