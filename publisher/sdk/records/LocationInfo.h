#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// Where the device is, as the platform side reports it.
struct Location {
    std::string city;
    std::string country_code;
    std::string country_name;
    std::string latitude;
    std::string longitude;
    std::string province;

    static void Describe(engine::JsonMembers<Location>& m) {
        m.Field("city", &Location::city)
            .Field("country_code", &Location::country_code)
            .Field("country_name", &Location::country_name)
            .Field("latitude", &Location::latitude)
            .Field("longitude", &Location::longitude)
            .Field("province", &Location::province);
    }
};

/// The platform's answer to a location request.
struct LocationInfo {
    std::string ip;
    Location location;

    static void Describe(engine::JsonMembers<LocationInfo>& m) {
        m.Field("ip", &LocationInfo::ip).Field("location", &LocationInfo::location);
    }
};

} // namespace zx
