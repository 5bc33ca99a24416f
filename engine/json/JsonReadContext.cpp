/*
 * Builds the warnings for JSON values that could not be applied, from the place and the current
 * path steps. WrongType words its message and passes it to Warn, which counts and logs it.
 */
#include "engine/json/JsonReadContext.h"

#include "engine/json/JsonText.h"
#include "engine/log/Log.h"

namespace engine {

std::string JsonReadContext::Path() const {
    std::string path;
    for (const Step& step : m_path) {
        if (step.isIndex) {
            // Indexes attach without a dot, so a path may start as "[0].Name".
            path += '[' + std::to_string(step.index) + ']';
        } else {
            if (!path.empty()) {
                path += '.';
            }
            path += step.member;
        }
    }
    return path.empty() ? std::string("(root)") : path;
}

void JsonReadContext::Warn(std::string_view message) const {
    ++m_rejected;
    Log::Warning("JSON '" + m_place + "' at " + Path() + ": " + std::string(message));
}

void JsonReadContext::WrongType(std::string_view expected, const JsonNode& found) const {
    std::string what = found.type_name();
    // Objects, arrays and null are described by their type name alone.
    if (found.is_primitive() && !found.is_null()) {
        // Enough of the value to recognise it, never a whole blob of outside text.
        what += " " + JsonExcerpt(found, 40);
    }
    Warn("expected " + std::string(expected) + ", found " + what + "; it is ignored");
}

} // namespace engine
