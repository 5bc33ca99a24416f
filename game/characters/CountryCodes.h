#pragma once

#include <array>
#include <string_view>

namespace game {

/// The countries whose flags the floating name labels show; every person draws its own once.
inline constexpr std::array<std::string_view, 47> COUNTRY_CODES{
    "AE", "AR", "AT", "AU", "BE", "BR", "CH", "CL", "CN", "CO", "CZ", "DE", "DK", "ES", "FI", "FR",
    "GB", "GE", "GR", "HK", "ID", "IE", "IL", "IN", "IT", "JM", "JP", "KR", "MX", "MY", "NL", "NO",
    "PE", "PH", "PL", "PT", "RO", "RU", "SE", "SG", "TH", "TR", "TW", "UA", "US", "VN", "ZA"};

} // namespace game
