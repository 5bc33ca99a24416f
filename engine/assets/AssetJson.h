#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How content JSON writes a reference to another asset: {"$asset": "address-or-id"}.
class AssetJson {
public:
    static constexpr std::string_view ReferenceMember = "$asset";

    /// True for an object that has the reference member, well formed or not.
    static bool IsReference(const nlohmann::json& value);
    /// The key of a well-formed reference (an object whose only member is a non-empty string "$asset").
    static std::optional<std::string> ReferenceKey(const nlohmann::json& value);
    /// The reference form of a key.
    static nlohmann::json MakeReference(std::string_view key);
    /// A JSON pointer step for a member name, escaped as JSON pointers require.
    static std::string PointerStep(std::string_view member);
};

} // namespace engine
