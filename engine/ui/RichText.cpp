/*
 * Turns marked-up text into a list of runs that each carry a single style. Parse looks for angle
 * brackets, hands the plain stretches to RunBuilder::Append and offers each tag body to Apply.
 * RunBuilder gathers text in m_pending and keeps the open styles in two stacks and a bold counter.
 * An accepted tag flushes the gathered text before it changes the style, so that text keeps the
 * style it was written under. A refused tag leaves the builder untouched, which lets Parse put it
 * back as plain text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine {

namespace {

// The match is exact and case-sensitive: "Red" finds nothing, and its tag then stays in the text.
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", Color::White}, {"black", Color::Black},     {"red", Color::Red},
        {"green", Color::Green}, {"blue", Color::Blue},       {"yellow", Color::Yellow},
        {"cyan", Color::Cyan},   {"magenta", Color::Magenta}, {"grey", Color::Gray},
        {"gray", Color::Gray},   {"clear", Color::Clear},
    };
    for (const Named& named : kNames) {
        if (named.name == name) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::string_view Unquote(std::string_view value) {
    // The size check stops a lone quote character from counting as both the opening and the
    // closing quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is refused although from_chars reads 12 from its
    // start.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// Builds the runs while tags change the style.
class RunBuilder {
public:
    // The base style sits at the bottom of both stacks and is never popped.
    RunBuilder(const Color& color, float size) : m_colors{color}, m_sizes{size} {}

    void Append(std::string_view text) { m_pending.append(text); }

    /// Applies one tag body (between the brackets); false when it is not a known tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            Flush();
            // A counter rather than a flag, so in "<b><b>x</b>y</b>" the y is still bold.
            ++m_bold;
            return true;
        }
        if (tag == "/b") {
            return Pop(m_bold);
        }
        if (tag == "/color") {
            return PopStack(m_colors);
        }
        if (tag == "/size") {
            return PopStack(m_sizes);
        }
        if (tag.starts_with("color=")) {
            const std::string_view value = Unquote(tag.substr(6));
            std::optional<Color> color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
            // Checked before Flush, so an unknown colour does not split the surrounding text into
            // two runs.
            if (!color) {
                return false;
            }
            Flush();
            m_colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            return PushSize(Unquote(tag.substr(5)));
        }
        if (tag.starts_with("sprite=")) {
            return AddSprite(Unquote(tag.substr(7)));
        }
        if (tag.starts_with("sprite index=")) {
            return AddSprite(Unquote(tag.substr(13)));
        }
        return false;
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(m_runs);
    }

private:
    TextRun Styled() const { return TextRun{{}, m_colors.back(), m_sizes.back(), m_bold > 0, -1}; }

    // Closes the gathered text as one run in the current style. Without text it adds no run, so
    // "<b></b>" leaves no trace in the result.
    void Flush() {
        if (m_pending.empty()) {
            return;
        }
        TextRun run = Styled();
        run.text = std::move(m_pending);
        // A moved-from string has unspecified contents; clearing it makes sure the next run starts
        // empty.
        m_pending.clear();
        m_runs.push_back(std::move(run));
    }

    bool Pop(int& counter) {
        if (counter == 0) {
            return false;
        }
        Flush();
        --counter;
        return true;
    }

    template <typename T>
    bool PopStack(std::vector<T>& stack) {
        // Refusing to pop the last entry keeps the base style in place, which Styled relies on
        // when it calls back().
        if (stack.size() <= 1) {
            return false;
        }
        Flush();
        stack.pop_back();
        return true;
    }

    bool PushSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const std::optional<float> number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
        if (!number || *number <= 0.0f) {
            return false;
        }
        Flush();
        // A percentage applies to the enclosing size, not the base: with base 20, 50% gives 10 and
        // a 50% nested in it gives 5.
        m_sizes.push_back(percent ? m_sizes.back() * *number / 100.0f : *number);
        return true;
    }

    bool AddSprite(std::string_view value) {
        int index = -1;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error != std::errc() || end != value.data() + value.size() || index < 0) {
            return false;
        }
        // Flushing first keeps the reading order: "a<sprite=3>b" becomes the run "a", a run
        // without text for sprite 3, and the run "b".
        Flush();
        TextRun run = Styled();
        run.spriteIndex = index;
        m_runs.push_back(std::move(run));
        return true;
    }

    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    int m_bold = 0;
    std::string m_pending;
    std::vector<TextRun> m_runs;
};

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor, float baseSize,
                                     bool richText) {
    RunBuilder builder(baseColor, baseSize);
    if (!richText) {
        builder.Append(text);
        return builder.Finish();
    }
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            builder.Append(text.substr(i));
            break;
        }
        builder.Append(text.substr(i, open - i));
        const std::size_t close = text.find('>', open + 1);
        // Without a closing bracket no later tag can exist either, so the rest is plain text and
        // the scan ends.
        if (close == std::string_view::npos) {
            builder.Append(text.substr(open));
            break;
        }
        // In "a<x>c", open is 1 and close is 3, so the body is "x". It is refused, "<x>" goes back
        // into the pending text, and the result is the single run "a<x>c".
        if (!builder.Apply(text.substr(open + 1, close - open - 1))) {
            builder.Append(text.substr(open, close - open + 1));
        }
        i = close + 1;
    }
    return builder.Finish();
}

} // namespace engine
