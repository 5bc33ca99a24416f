#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class RemoteConfig;

/// Reads and writes the remote fields of a configuration asset.
class RemoteConfigExtensions {
public:
    /// Remote key to the JSON text of the field's current value, in field order.
    using RemappedData = std::vector<std::pair<std::string, std::string>>;

    /// Every field whose key equals fieldName (exactly) takes the parsed text; one that does not parse
    /// keeps its value, and the refusal is logged with the asset and the key.
    static void SetJson(RemoteConfig& origin, const std::string& fieldName, std::string_view value);
    static RemappedData GetRemappedData(RemoteConfig& origin);
};

} // namespace framework
