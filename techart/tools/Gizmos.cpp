/*
 * Turns debug shapes into line strips appended to the frame. Cubes are built from Line and spheres
 * from Polyline, so all shapes share one width.
 */
#include "techart/tools/Gizmos.h"

#include <cmath>

namespace techart {
namespace {

// One point every 360 / 24 = 15 degrees.
constexpr int kCircleSegments = 24;

} // namespace

void Gizmos::Line(const glm::vec3& from, const glm::vec3& to, const engine::Color& color) {
    m_frame.lines.push_back({{from, to}, kWidth, color, 0});
}

void Gizmos::Polyline(const std::vector<glm::vec3>& points, const engine::Color& color, bool closed) {
    // A single point makes no line, so nothing is added.
    if (points.size() < 2) {
        return;
    }
    engine::LineStrip strip{points, kWidth, color, 0};
    if (closed) {
        // Closing repeats the first point: 3 points become a strip of 4.
        strip.points.push_back(points.front());
    }
    m_frame.lines.push_back(std::move(strip));
}

void Gizmos::WireCube(const glm::vec3& center, const glm::vec3& size, const engine::Color& color) {
    const glm::vec3 half = size * 0.5f;
    // Bits 0, 1 and 2 of the index choose the positive side in x, y and z, so corner 5 (binary
    // 101) lies at +x, -y, +z.
    const auto corner = [&](int i) {
        return center + half * glm::vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
    };
    // Corners differing in one bit share an edge.
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Starting only from the corner whose bit is clear draws each edge once: 8 corners
            // times 3 bits, halved, is 12.
            if ((i & bit) == 0) {
                Line(corner(i), corner(i | bit), color);
            }
        }
    }
}

void Gizmos::WireSphere(const glm::vec3& center, float radius, const engine::Color& color) {
    // Each circle leaves its own axis at zero, so axis 0 gives the circle in the y-z plane.
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<glm::vec3> circle;
        for (int i = 0; i < kCircleSegments; ++i) {
            const float angle = static_cast<float>(i) / kCircleSegments * 6.2831855f;
            const float a = std::cos(angle) * radius;
            const float b = std::sin(angle) * radius;
            circle.push_back(center + (axis == 0   ? glm::vec3(0.0f, a, b)
                                       : axis == 1 ? glm::vec3(a, 0.0f, b)
                                                   : glm::vec3(a, b, 0.0f)));
        }
        // The loop stops one step short of the full turn, and closing the strip supplies the last
        // side.
        Polyline(circle, color, true);
    }
}

} // namespace techart
