/*
 * Draws a path in world space from its point list, in which every third point is an anchor and the
 * two between are tangents. It first samples all segments into one polyline, then walks the
 * anchors for handles and boxes. An unset path draws nothing.
 */
#include "techart/tools/BezierPathGizmo.h"

#include "engine/core/TypeRegistry.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<BezierPathGizmo>("BezierPathGizmo").Base<engine::Behaviour>();

const engine::FieldRegistration<BezierPathGizmo> BezierPathGizmo::s_fields =
    engine::FieldRegistration<BezierPathGizmo>()
        .Field("path", &BezierPathGizmo::path)
        .Field("samples", &BezierPathGizmo::samples);

void BezierPathGizmo::OnDrawGizmos(Gizmos& gizmos) {
    BezierData* route = path.Get();
    if (route == nullptr) {
        return;
    }
    const BezierTransform& curve = route->BezierTransform();
    const engine::Transform& frame = route->GetTransform();
    const int count = static_cast<int>(route->Points().size());
    std::vector<glm::vec3> line;
    // A segment needs its end anchor too: 7 points give segments from 0 and 3, while 6 is only an
    // end.
    for (int from = 0; from + 3 < count; from += 3) {
        // Later segments skip their first sample, which is the previous segment's end. Two
        // segments of 24 samples give 25 + 24 = 49 points.
        for (int i = from == 0 ? 0 : 1; i <= samples; ++i) {
            line.push_back(curve.GetWorldPosition(from, static_cast<float>(i) / static_cast<float>(samples)));
        }
    }
    gizmos.Polyline(line, engine::Color(1.0f, 0.84f, 0.29f));
    const engine::Color handles(0.75f, 0.78f, 0.85f);
    for (int anchor = 0; anchor < count; anchor += 3) {
        const glm::vec3 at = frame.TransformPoint(route->Points()[static_cast<std::size_t>(anchor)]);
        // The ends of the path have one handle each: with 7 points, anchor 0 has no point -1 and
        // anchor 6 no point 7.
        for (const int tangent : {anchor - 1, anchor + 1}) {
            if (tangent >= 0 && tangent < count) {
                gizmos.Line(at, frame.TransformPoint(route->Points()[static_cast<std::size_t>(tangent)]),
                            handles);
            }
        }
        gizmos.WireCube(at, glm::vec3(0.12f), engine::Color::White);
    }
}

} // namespace techart
