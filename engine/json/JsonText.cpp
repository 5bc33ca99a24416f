/*
 * Guards JSON reading against runaway nesting and shortens text for messages. A flat scan counts
 * open brackets without building a tree, and the offset it returns feeds the too-deep message, so
 * a text can be refused before the parser runs. Both value excerpts dump to a single line and
 * share the plain text cutter.
 */
#include "engine/json/JsonText.h"

namespace engine {

std::optional<std::size_t> JsonTooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // The escape test comes first, so in "\\" the second backslash is spent and the next
            // quote still ends the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // With maxDepth 2, "[[[" returns offset 2, which the message shows as character 3.
            if (++depth > maxDepth) {
                return at;
            }
            break;
        case ']':
        case '}':
            // A stray closer is the parser's to report; it cannot make the text deeper.
            depth = depth > 0 ? depth - 1 : 0;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

std::string JsonTooDeepMessage(std::size_t offset, int maxDepth) {
    return "the text is nested deeper than " + std::to_string(maxDepth) + " levels (at character " +
           std::to_string(offset + 1) + ")";
}

std::string TextExcerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    return std::string(text.substr(0, limit)) + "...";
}

std::string JsonExcerpt(const nlohmann::json& value, std::size_t limit) {
    // The replace handler keeps dump from throwing on a string that is not valid UTF-8.
    return TextExcerpt(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), limit);
}

std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t limit) {
    return TextExcerpt(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), limit);
}

} // namespace engine
