#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zx {

/// The MD5 digest, for the signatures the publisher's servers check (not for secrecy).
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
};

} // namespace zx
