#include "engine/json/JsonReadContext.h"

#include "engine/log/Log.h"

namespace engine {

std::string JsonReadContext::Path() const {
    std::string path;
    for (const Step& step : m_path) {
        if (step.isIndex) {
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
    Log::Warning("JSON '" + m_place + "' at " + Path() + ": " + std::string(message));
}

void JsonReadContext::WrongType(std::string_view expected, const JsonNode& found) const {
    Warn("expected " + std::string(expected) + ", found " + found.type_name() + "; the default is kept");
}

} // namespace engine
