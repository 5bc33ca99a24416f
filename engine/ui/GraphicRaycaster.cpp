/*
 * Registers the raycaster component with the type registry as a Behaviour; its one setting lives
 * in the header.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

static const auto s_graphicRaycasterType = TypeRegistration<GraphicRaycaster>("GraphicRaycaster")
                                               .FullName("Engine.GraphicRaycaster")
                                               .Base<Behaviour>();

} // namespace engine
