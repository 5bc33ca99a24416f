#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Finds and creates the directory where saves live.
class DataDirectory {
public:
    /// Reads an environment variable; empty when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    /// The --data-dir value when given, else $XDG_DATA_HOME/blockbout, else ~/.local/share/blockbout;
    /// created when missing. Empty, with the reason logged, when no such place can be found or made.
    static std::optional<std::filesystem::path> Resolve(std::string_view dataDirFlag);
    /// The same with the environment read through the given function.
    static std::optional<std::filesystem::path> Resolve(std::string_view dataDirFlag,
                                                        const Environment& environment);
};

} // namespace engine
