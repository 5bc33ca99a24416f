#pragma once

#include "ui/pools/ComponentPool.h"

namespace ui {

/// A pool of transforms (the coin counter's flying coins).
class TransformPool : public ComponentPool<engine::Transform> {};

} // namespace ui
