#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"

namespace techart {

/// Debug lines of one frame: thin camera-facing strips added to the frame being built.
class Gizmos {
public:
    /// Width of every line in world units.
    static constexpr float kWidth = 0.025f;

    explicit Gizmos(engine::RenderFrame& frame) : m_frame(frame) {}

    void Line(const glm::vec3& from, const glm::vec3& to, const engine::Color& color);
    /// Through the points in order; closed joins the last to the first.
    void Polyline(const std::vector<glm::vec3>& points, const engine::Color& color, bool closed = false);
    /// The twelve edges of an axis-aligned box.
    void WireCube(const glm::vec3& center, const glm::vec3& size, const engine::Color& color);
    /// Three circles about the axes.
    void WireSphere(const glm::vec3& center, float radius, const engine::Color& color);

private:
    engine::RenderFrame& m_frame;
};

} // namespace techart
