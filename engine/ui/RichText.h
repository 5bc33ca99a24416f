#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine {

/// Splits text with markup into styled runs. Tags: <color=#RRGGBB[AA]> or a colour name, </color>,
/// <size=N> (units) or <size=N%>, </size>, <b>, </b>, <sprite index=N> (also <sprite=N>).
/// Anything else in angle brackets, and unbalanced closing tags, stay as plain text.
class RichText {
public:
    /// Without richText the whole text is one run in the base style.
    static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor, float baseSize,
                                      bool richText);
};

} // namespace engine
