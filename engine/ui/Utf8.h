#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Code points of UTF-8 text; each malformed byte sequence becomes U+FFFD so any input is safe to show.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
