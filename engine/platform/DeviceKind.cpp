/*
 * Converts between device kinds and their names; parsing compares against DeviceKindName, so each
 * spelling is written only once.
 */
#include "engine/platform/DeviceKind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

std::optional<DeviceKind> ParseDeviceKind(std::string_view text) {
    std::string lowered(text);
    // The unsigned char parameter matters because std::tolower is undefined for most negative
    // values, which plain char may hold.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const DeviceKind kind : {DeviceKind::Android, DeviceKind::IPhone}) {
        if (lowered == DeviceKindName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view DeviceKindName(DeviceKind kind) {
    return kind == DeviceKind::IPhone ? "iphone" : "android";
}

} // namespace engine
