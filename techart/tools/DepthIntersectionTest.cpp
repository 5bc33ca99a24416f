/*
 * Runs the depth test on the referenced knife, model and mesh each time gizmos are drawn and shows
 * the answer as the colour of a box. Enabling the component starts the drawing and disabling stops
 * it; no result is kept in between.
 */
#include "techart/tools/DepthIntersectionTest.h"

#include "engine/core/TypeRegistry.h"
#include "techart/geometry/DepthIntersection.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<DepthIntersectionTest>("DepthIntersectionTest").Base<engine::Behaviour>();

const engine::FieldRegistration<DepthIntersectionTest> DepthIntersectionTest::s_fields =
    engine::FieldRegistration<DepthIntersectionTest>()
        .Field("knife", &DepthIntersectionTest::knife)
        .Field("model", &DepthIntersectionTest::model)
        .Field("renderer", &DepthIntersectionTest::renderer)
        .Field("filter", &DepthIntersectionTest::filter)
        .Field("depth", &DepthIntersectionTest::depth)
        .Field("maxDepth", &DepthIntersectionTest::maxDepth);

bool DepthIntersectionTest::Intersects() const {
    // The renderer is not asked for here, since only the drawing needs its bounds.
    if (!knife || !model || !filter || !filter->SharedMesh()) {
        return false;
    }
    return DepthIntersection::Intersect(*knife, *model, *filter->SharedMesh(), depth, maxDepth);
}

void DepthIntersectionTest::OnDrawGizmos(Gizmos& gizmos) {
    // A missing reference hides the box, whereas a filter that merely lacks a mesh still gets one,
    // in green, because Intersects answers false.
    if (!knife || !model || !renderer || !filter) {
        return;
    }
    const engine::Bounds bounds = renderer->WorldBounds();
    gizmos.WireCube(bounds.Center(), bounds.Size(), Intersects() ? engine::Color::Red : engine::Color::Green);
}

} // namespace techart
