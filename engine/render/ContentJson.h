#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace engine {

/// Reads the small values of mesh and figure files, keeping the first problem with its JSON path. Every
/// read after a failure does nothing, so a file is read straight through and checked once at the end.
class ContentJson {
public:
    explicit ContentJson(std::string& error) : m_error(error) {}

    bool Failed() const { return !m_error.empty(); }
    /// Records a problem at the path; false, so callers can return it.
    bool Fail(const std::string& path, const std::string& what);

    /// An array of three numbers.
    bool Vec3(const nlohmann::json& value, const std::string& path, glm::vec3& out);
    /// An array of three integers.
    bool Cell(const nlohmann::json& value, const std::string& path, glm::ivec3& out);
    /// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
    bool Colour(const nlohmann::json& value, const std::string& path, Color& out);
    /// A JSON array at the key of an object, or null (a failure when present but not an array).
    const nlohmann::json* Array(const nlohmann::json& object, const char* key, const std::string& path,
                                bool required = false);

private:
    std::string& m_error;
};

} // namespace engine
