/*
 * Cuts a clockwise polygon into triangles by clipping ears in repeated passes. Execute forwards to
 * ExecuteRecursively, which in fact loops: Orientation tells whether a corner turns right and
 * ContainsVertex whether another point blocks the cut. The indices put out refer to the caller's
 * vertices, not to the shrinking polygon of a pass.
 */
#include "techart/geometry/Triangulator.h"

#include <cmath>
#include <numeric>
#include <string>

#include "engine/log/Log.h"

namespace techart {

std::vector<int> Triangulator::Execute(const std::vector<glm::vec3>& vertices) {
    return ExecuteRecursively(vertices);
}

std::vector<int> Triangulator::ExecuteRecursively(const std::vector<glm::vec3>& vertices) {
    std::vector<int> result;
    // Two points pass this test but skip the loop, giving an empty result without an error.
    if (vertices.size() < 2) {
        engine::Log::Error("Triangulator: a polygon needs at least 2 points, not " +
                           std::to_string(vertices.size()));
        return result;
    }
    // Each pass works on the points the last one kept; original holds their indices in vertices.
    std::vector<glm::vec3> level = vertices;
    std::vector<int> original(vertices.size());
    std::iota(original.begin(), original.end(), 0);
    while (level.size() >= 3) {
        const int n = static_cast<int>(level.size());
        std::vector<int> kept{0};
        int a = 0;
        int b = 1;
        int c = 2 % n;
        // Here a is the last kept point, b the candidate and c the one after it. c wraps past 0
        // and stops at 1, so the last point is tried too. A square gives (0, 1, 2) and (0, 2, 3),
        // then drops 3 as collinear when c is 0.
        while (c != 1) {
            const int turn = Orientation(level[a], level[b], level[c]);
            if (turn == 0) {
                b = c;
            } else if (turn == 1 && !ContainsVertex(level, a, b, c)) {
                result.insert(result.end(), {original[a], original[b], original[c]});
                b = c;
            } else {
                // A left turn or a blocked ear stays for the next pass, when its neighbours may be
                // gone.
                kept.push_back(b);
                a = b;
                b = c;
            }
            c = (c + 1) % n;
        }
        if (kept.size() < 3) {
            break;
        }
        // Another pass would see the same polygon and the loop would never end.
        if (static_cast<int>(kept.size()) == n) {
            engine::Log::Warning(
                "Triangulator: " + std::to_string(n) +
                " points are left that form no clockwise ear; the polygon is counter-clockwise "
                "or overlaps itself");
            break;
        }
        std::vector<glm::vec3> next;
        std::vector<int> nextOriginal;
        for (const int index : kept) {
            next.push_back(level[static_cast<std::size_t>(index)]);
            nextOriginal.push_back(original[static_cast<std::size_t>(index)]);
        }
        level = std::move(next);
        original = std::move(nextOriginal);
    }
    return result;
}

int Triangulator::Orientation(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // For (0, 0), (0, 1), (1, 1) this is 1 * 1 - 0 * 0 = 1, a right turn.
    const float turn = (c.x - b.x) * (b.y - a.y) - (c.y - b.y) * (b.x - a.x);
    if (!std::isfinite(turn)) {
        return 0;
    }
    return turn > 0.0f ? 1 : (turn < 0.0f ? -1 : 0);
}

bool Triangulator::ContainsVertex(const std::vector<glm::vec3>& vertices, int i0, int i1, int i2) {
    const glm::vec3& p0 = vertices[static_cast<std::size_t>(i0)];
    const glm::vec3& p1 = vertices[static_cast<std::size_t>(i1)];
    const glm::vec3& p2 = vertices[static_cast<std::size_t>(i2)];
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index == i0 || index == i1 || index == i2) {
            continue;
        }
        const glm::vec3& p = vertices[i];
        // No point is to the right of all three edges of a counter-clockwise triangle, so callers
        // must check the turn first.
        if (Orientation(p0, p1, p) == 1 && Orientation(p1, p2, p) == 1 && Orientation(p2, p0, p) == 1) {
            return true;
        }
    }
    return false;
}

} // namespace techart
