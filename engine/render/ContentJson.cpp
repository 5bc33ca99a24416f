/*
 * Converts JSON values into vectors, cells and colours, checking shape and element types first, so
 * a failed read leaves its output as it was. Failures are written to a string owned by the caller,
 * and only the first message is kept. Later reads still run and can still fill their outputs, so
 * the error has to be checked before the results are used.
 */
#include "engine/render/ContentJson.h"

#include <algorithm>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"

namespace engine {

bool ContentJson::Fail(const std::string& path, const std::string& what) {
    if (m_error.empty()) {
        m_error = path + ": " + what;
    }
    return false;
}

bool ContentJson::Vec3(const nlohmann::json& value, const std::string& path, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        return Fail(path, "expected [x, y, z], not " + JsonExcerpt(value));
    }
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return true;
}

bool ContentJson::Cell(const nlohmann::json& value, const std::string& path, glm::ivec3& out) {
    // 1.0 is held as a floating-point number, so it is refused here although Vec3 accepts it.
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(),
                     [](const nlohmann::json& v) { return v.is_number_integer(); })) {
        return Fail(path, "expected three whole numbers [x, y, z], not " + JsonExcerpt(value));
    }
    out = {value[0].get<int>(), value[1].get<int>(), value[2].get<int>()};
    return true;
}

bool ContentJson::Colour(const nlohmann::json& value, const std::string& path, Color& out) {
    if (value.is_string()) {
        // A string that does not parse falls through to the failure at the end, which serves every
        // bad shape.
        if (const auto parsed = Color::FromHex(value.get<std::string>())) {
            out = *parsed;
            return true;
        }
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
               std::all_of(value.begin(), value.end(),
                           [](const nlohmann::json& v) { return v.is_number(); })) {
        out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
               value.size() == 4 ? value[3].get<float>() : 1.0f};
        return true;
    }
    return Fail(path, "expected a colour \"#RRGGBB\" or [r, g, b(, a)], not " + JsonExcerpt(value));
}

const nlohmann::json* ContentJson::Array(const nlohmann::json& object, const char* key,
                                         const std::string& path, bool required) {
    // A value that is not an object counts as lacking the key, and a null entry counts as missing.
    // Both give null without an error unless required; then path "mesh" and key "parts" record
    // "mesh.parts: is missing".
    const auto it = object.is_object() ? object.find(key) : object.end();
    if (it == object.end() || it->is_null()) {
        if (required) {
            Fail(path + "." + key, "is missing");
        }
        return nullptr;
    }
    if (!it->is_array()) {
        Fail(path + "." + key, "expected a list, not " + JsonExcerpt(*it));
        return nullptr;
    }
    // The pointer refers into the caller's JSON and lasts only while that value lives unchanged.
    return &*it;
}

} // namespace engine
