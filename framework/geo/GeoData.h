#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

/// The consent regime that applies to the player, as the geo service answers it.
struct GeoData {
    /// True only for an answer that came from the service.
    bool IsInited = false;
    std::string DialogType = "gdpr";
    std::int32_t MinAge = 16;
    /// Two-letter country code.
    std::string Country = "none";

    static constexpr std::array<std::string_view, 28> EUROPEAN_CONTRIES = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

    bool InEu() const;
    bool InCn() const { return Country == "CN"; }
    bool InCalifornia() const { return DialogType == "ccpa"; }

    /// "[PrivacyPoliceGeoData IsInited=False InEu=False ...]".
    std::string ToString() const;

    /// The answer in a reply body: a JSON object whose members are matched without regard to case
    /// (missing ones keep their defaults). Nothing when the body is not a JSON object.
    static std::optional<GeoData> Parse(std::string_view body, std::string& error);
};

} // namespace framework
