#pragma once

#include <string_view>

namespace zx::extend {

/// Text helpers of the layer.
class Text {
public:
    /// Empty or only white space.
    static bool IsBlank(std::string_view text) {
        return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    }
};

} // namespace zx::extend
