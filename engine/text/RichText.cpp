/*
 * Turns marked-up UTF-8 text into a flat list of styled runs in one pass from left to right. Plain
 * bytes gather in a pending buffer, and a recognised tag or sprite flushes that buffer before it
 * takes effect. The colour and size stacks start with the caller's values and keep that bottom
 * entry, so their top can be read at any time.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// The style stacks a parse keeps; each opening tag pushes, its closing tag pops.
struct StyleState {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Strips one pair of matching quotes; a lone quote or a mismatched pair stays in the value.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The number must fill the whole text, so "12px" and an empty text give nothing.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The value after "name=" when the tag is exactly that form.
std::optional<std::string_view> Argument(std::string_view tag, std::string_view name) {
    // Only the tag is lowered, so name must be given in lower case. The length test comes first
    // because it keeps tag[name.size()] in range; it also rejects "size=" with nothing after it.
    if (tag.size() <= name.size() + 1 || Lower(tag.substr(0, name.size())) != name ||
        tag[name.size()] != '=') {
        return std::nullopt;
    }
    return Unquote(tag.substr(name.size() + 1));
}

std::optional<int> SpriteIndex(std::string_view tag) {
    std::optional<std::string_view> value = Argument(tag, "sprite");
    // The long form: for "sprite index=3" the seven characters "sprite " are cut and "index=3" is
    // read as an argument.
    if (!value && Lower(tag.substr(0, 7)) == "sprite ") {
        value = Argument(tag.substr(7), "index");
    }
    if (!value) {
        return std::nullopt;
    }
    int index = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), index);
    if (error != std::errc() || end != value->data() + value->size() || index < 0) {
        return std::nullopt;
    }
    return index;
}

/// Applies a known tag to the state; false leaves the tag to be shown as text.
bool ApplyTag(std::string_view tag, StyleState& state, float baseSize) {
    const std::string lower = Lower(tag);
    if (lower == "b") {
        ++state.bold;
        return true;
    }
    if (lower == "/b") {
        state.bold = std::max(0, state.bold - 1);
        return true;
    }
    if (lower == "/color") {
        // The bottom entry is the caller's colour and stays, which makes a stray closing tag
        // harmless.
        if (state.colors.size() > 1) {
            state.colors.pop_back();
        }
        return true;
    }
    if (lower == "/size") {
        if (state.sizes.size() > 1) {
            state.sizes.pop_back();
        }
        return true;
    }
    if (const auto value = Argument(tag, "color")) {
        const std::optional<Color> color = Color::FromHex(*value);
        if (color) {
            state.colors.push_back(*color);
        }
        return color.has_value();
    }
    if (const auto value = Argument(tag, "size")) {
        const bool percent = !value->empty() && value->back() == '%';
        const std::optional<float> number =
            ParseNumber(percent ? value->substr(0, value->size() - 1) : *value);
        if (number && *number > 0.0f) {
            // A percentage is taken of the base size, not of the enclosing tag: with base 32,
            // "50%" gives 16 even inside <size=64>.
            state.sizes.push_back(percent ? baseSize * *number / 100.0f : *number);
        }
        return number.has_value() && *number > 0.0f;
    }
    return false;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const Color& color, float size, bool richText) {
    std::vector<TextRun> runs;
    StyleState state{{color}, {size}, 0};
    std::string pending;
    auto flush = [&]() {
        if (pending.empty()) {
            return;
        }
        runs.push_back({DecodeUtf8(pending), state.colors.back(), state.sizes.back(), state.bold > 0, -1});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' && richText ? text.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending.push_back(text[i++]);
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        if (const std::optional<int> sprite = SpriteIndex(tag)) {
            flush();
            runs.push_back({U"", state.colors.back(), state.sizes.back(), state.bold > 0, *sprite});
            i = close + 1;
            continue;
        }
        // ApplyTag changes the state before it reports success, while flush reads the state by
        // reference, so the old style is kept here for the pending text.
        StyleState before = state;
        if (ApplyTag(tag, state, size)) {
            // The runs so far keep the style they were written in.
            std::swap(before, state);
            flush();
            std::swap(before, state);
            i = close + 1;
            continue;
        }
        // Only the "<" becomes text and scanning resumes right after it, so in "<3 <b>x</b>" the
        // bold tag is still found.
        pending.push_back(text[i++]);
    }
    flush();
    return runs;
}

} // namespace engine
