#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How deep arrays and objects may nest in any JSON text the game reads. Every walk of a parsed tree
/// (reading, writing, printing) recurses once per level, and saved, downloaded and content texts are
/// outside input, so a deeper text is refused before a tree is built.
inline constexpr int kJsonMaxDepth = 256;

/// The character offset of the first bracket that opens deeper than maxDepth, found without building
/// a tree (brackets inside strings do not count); none when the text stays within the limit.
std::optional<std::size_t> JsonTooDeepAt(std::string_view text, int maxDepth = kJsonMaxDepth);

/// The message for a text that nests too deep at the offset.
std::string JsonTooDeepMessage(std::size_t offset, int maxDepth = kJsonMaxDepth);

/// At most about limit characters of a text, cut with "...".
std::string TextExcerpt(std::string_view text, std::size_t limit = 60);

/// Parses a text within the depth limit; never throws. None on failure, with the reason (the parser's
/// line and column, or where the text nests too deep) in error.
template <typename Json = nlohmann::json>
std::optional<Json> ParseJsonText(std::string_view text, std::string& error, int maxDepth = kJsonMaxDepth) {
    if (const std::optional<std::size_t> deep = JsonTooDeepAt(text, maxDepth)) {
        error = JsonTooDeepMessage(*deep, maxDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        // The parser reports only through exceptions; its message names the line and column (and may
        // quote a long token, so it is cut).
        error = TextExcerpt(failure.what(), 200);
        return std::nullopt;
    }
}

/// As ParseJsonText, for callers that only need to know whether it worked: a discarded value on any
/// failure, like the parser's own non-throwing form.
inline nlohmann::json ParseJsonOrDiscarded(std::string_view text, int maxDepth = kJsonMaxDepth) {
    std::string error;
    std::optional<nlohmann::json> json = ParseJsonText(text, error, maxDepth);
    return json ? std::move(*json) : nlohmann::json(nlohmann::json::value_t::discarded);
}

/// At most about limit characters of a value's text, cut with "...", for messages about bad values:
/// enough to recognise the value, never a whole blob of outside text.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t limit = 60);
std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t limit = 60);

} // namespace engine
