#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framework {

/// Parses the texts of remote keys; nothing when the text is not a value of the kind.
class NumberText {
public:
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    /// The text without white space at either end.
    static std::string_view Trim(std::string_view text);
    /// The shortest decimal that reads back as the float, widened to a double ("0.3", not 0.30000001...).
    static double ShortestDouble(float value);
};

} // namespace framework
