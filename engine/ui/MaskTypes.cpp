/*
 * Registers both mask components with the type registry during static initialisation, each
 * directly on top of Behaviour.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

static const auto s_maskType = TypeRegistration<Mask>("Mask").FullName("Engine.Mask").Base<Behaviour>();
static const auto s_rectMaskType =
    TypeRegistration<RectMask2D>("RectMask2D").FullName("Engine.RectMask2D").Base<Behaviour>();

} // namespace engine
