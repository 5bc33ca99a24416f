#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

/// Runs one call into game code; an exception is logged with the place and the name of the
/// target, and the frame goes on. Returns false when the call threw.
template <typename F>
bool Guarded(std::string_view place, std::string_view target, F&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(std::string(place) + " of '" + std::string(target) + "': " + error.what());
    } catch (...) {
        Log::Exception(std::string(place) + " of '" + std::string(target) + "': unknown exception");
    }
    return false;
}

} // namespace engine
