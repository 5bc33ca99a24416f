#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class DebugConsole;
}

namespace techart {

/// The application services the toolkit's tools use when the application offers them; the toolkit
/// works without them (in tests, for one).
struct EngineServices {
    /// The debug console bound in the application-wide context, or null.
    static std::shared_ptr<engine::DebugConsole> DebugConsole();
    /// Where the application keeps its data, or nothing.
    static std::optional<std::filesystem::path> DataDirectory();
};

} // namespace techart
