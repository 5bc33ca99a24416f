#pragma once

#include "engine/ui/Image.h"
#include "ui/pools/ComponentPool.h"

namespace ui {

/// A pool of images.
class ImagePool : public ComponentPool<engine::Image> {};

} // namespace ui
