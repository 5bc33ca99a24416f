#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The kind of phone the game believes it runs on; it picks platform-only code paths.
enum class DeviceKind { Android, IPhone };

/// "android" or "iphone" (any case); nullopt for anything else.
std::optional<DeviceKind> ParseDeviceKind(std::string_view text);
std::string_view DeviceKindName(DeviceKind kind);

} // namespace engine
