#pragma once

#include "engine/math/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// Vector helpers: the quadratic Bezier point, full-precision texts for the debug log, and 2D/3D
/// conversions (z = 0 going up, z dropped going down).
class VectorExtension {
public:
    /// t is clamped to 0..1.
    static glm::vec3 GetBezierCurvePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                         float t);

    /// "(x, y)", "(x, y, z)", "(x, y, z, w)" with the shortest text that reads back each component exactly.
    static std::string ToFullString(const glm::vec2& vector);
    static std::string ToFullString(const glm::vec3& vector);
    static std::string ToFullString(const glm::vec4& vector);
    /// "<color=#RRGGBB>[name (x, y)]</color>": rich text for the debug log.
    static std::string ToFullColoredString(const glm::vec2& vector, const engine::Color& color,
                                           std::string_view name);
    static std::string ToFullColoredString(const glm::vec3& vector, const engine::Color& color,
                                           std::string_view name);
    static std::string ToFullColoredString(const glm::vec4& vector, const engine::Color& color,
                                           std::string_view name);

    static std::vector<glm::vec3> ToVector3Array(const std::vector<glm::vec2>& vectors);
    static std::vector<glm::vec2> ToVector2Array(const std::vector<glm::vec3>& vectors);
    static glm::vec3 GetV3fromV2(const glm::vec2& vector) { return {vector.x, vector.y, 0.0f}; }
    static glm::vec2 GetV2fromV3(const glm::vec3& vector) { return {vector.x, vector.y}; }
};

} // namespace framework
