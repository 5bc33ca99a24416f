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
    std::string what = found.type_name();
    if (found.is_primitive() && !found.is_null()) {
        // Enough of the value to recognise it, never a whole blob of outside text.
        constexpr std::size_t shown = 40;
        const std::string text = found.dump();
        what += " " + (text.size() > shown ? text.substr(0, shown) + "..." : text);
    }
    Warn("expected " + std::string(expected) + ", found " + what + "; it is ignored");
}

} // namespace engine
