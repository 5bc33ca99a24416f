#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Clips its children to its rect (a scissor); needs no graphic of its own.
class RectMask2D : public Behaviour {};

} // namespace engine
