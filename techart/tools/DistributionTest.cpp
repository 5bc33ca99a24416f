/*
 * Draws the spread point by point, asking the distribution for each index afresh, so a change of
 * count or radius shows in the next frame drawn.
 */
#include "techart/tools/DistributionTest.h"

#include "engine/core/TypeRegistry.h"
#include "techart/geometry/EvenSphereDistribution.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<DistributionTest>("DistributionTest").Base<engine::Behaviour>();

const engine::FieldRegistration<DistributionTest> DistributionTest::s_fields =
    engine::FieldRegistration<DistributionTest>()
        .Field("count", &DistributionTest::count)
        .Field("radius", &DistributionTest::radius);

void DistributionTest::SetSpread(int points, float sphereRadius) {
    count = points;
    radius = sphereRadius;
}

void DistributionTest::OnDrawGizmos(Gizmos& gizmos) {
    for (int i = 0; i < count; ++i) {
        // Runs from 0 at the first point to 1 at the last, which makes the order visible as
        // colour. For i = 2 of 5, shade is 0.5 and green and blue are both 0.55. A single point
        // takes 0, avoiding a division by zero.
        const float shade = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        gizmos.WireSphere(EvenSphereDistribution::Calculate(count, i, radius), 0.1f,
                          engine::Color(1.0f, 0.85f - 0.6f * shade, 0.2f + 0.7f * shade));
    }
}

} // namespace techart
