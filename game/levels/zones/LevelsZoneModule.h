#pragma once

#include "framework/modules/Module.h"

namespace game {

/// The module of the level zones feature; the zone config and the strips carry its logic.
class LevelsZoneModule : public framework::Module {};

} // namespace game
