#pragma once

#include "engine/assets/ConfigAsset.h"

namespace game {

/// Base of the per-level configuration assets that a level object placed in the game scene takes as its
/// data, instead of a whole level template.
class LevelConfig : public engine::ConfigAsset {};

} // namespace game
