#pragma once

#include <optional>
#include <string_view>

namespace techart {

/// Text helpers.
struct StringExtentions {
    /// The text as a decimal integer (an optional sign, surrounding spaces allowed); nothing when it
    /// is not one or does not fit.
    static std::optional<int> ToInt(std::string_view str);
};

} // namespace techart
