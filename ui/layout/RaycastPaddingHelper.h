#pragma once

#include "engine/core/Behaviour.h"

namespace ui {

/// A marker that designers put on UI elements; it does nothing by itself.
class RaycastPaddingHelper : public engine::Behaviour {};

} // namespace ui
