/*
 * Registers the shared line layout group and its horizontal and vertical variants with the type
 * registry while the file's statics are initialised. The declared bases form a chain: both
 * variants name the shared group as their base, and that one names LayoutGroup.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

static const auto s_lineGroupType =
    TypeRegistration<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .FullName("Engine.HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>();
static const auto s_horizontalGroupType = TypeRegistration<HorizontalLayoutGroup>("HorizontalLayoutGroup")
                                              .FullName("Engine.HorizontalLayoutGroup")
                                              .Base<HorizontalOrVerticalLayoutGroup>();
static const auto s_verticalGroupType = TypeRegistration<VerticalLayoutGroup>("VerticalLayoutGroup")
                                            .FullName("Engine.VerticalLayoutGroup")
                                            .Base<HorizontalOrVerticalLayoutGroup>();

} // namespace engine
