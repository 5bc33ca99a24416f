#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// A string map argument, as the platform side receives a hash map.
using BridgeStringMap = std::map<std::string, std::string>;
/// One argument of a platform call.
using BridgeArgument = std::variant<std::string, int, std::int64_t, double, bool, BridgeStringMap>;
/// What a platform method returns; monostate for void or when the call did not happen.
using BridgeResult = std::variant<std::monostate, bool, int, std::string>;

} // namespace engine
