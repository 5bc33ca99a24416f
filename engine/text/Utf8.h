#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of UTF-8 text; each malformed or truncated sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// The UTF-8 bytes of code points (invalid ones written as U+FFFD).
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
