#include "ui/layout/RaycastPaddingHelper.h"

#include "engine/core/TypeRegistry.h"

namespace ui {

namespace {
const auto kType =
    engine::TypeRegistration<RaycastPaddingHelper>("RaycastPaddingHelper").Base<engine::Behaviour>();
} // namespace

} // namespace ui
