/*
 * Turns the --data-dir flag and the environment into a directory that exists, or into nothing. The
 * short Resolve supplies a getenv reader and hands over to the long one, which gets a candidate
 * from Choose and then creates it. Choose only builds a path, so a chosen place that cannot be
 * made is an error and the next candidate is not tried.
 */
#include "engine/store/DataDirectory.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::optional<std::filesystem::path> Choose(std::string_view dataDirFlag,
                                            const DataDirectory::Environment& environment) {
    if (!dataDirFlag.empty()) {
        return std::filesystem::path(dataDirFlag);
    }
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory convention says.
    const std::optional<std::string> dataHome = environment("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to HOME; "/data" gives "/data/blockbout".
    if (dataHome && !dataHome->empty() && std::filesystem::path(*dataHome).is_absolute()) {
        return std::filesystem::path(*dataHome) / "blockbout";
    }
    const std::optional<std::string> home = environment("HOME");
    if (home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / "blockbout";
    }
    Log::Error("Data directory: neither --data-dir, XDG_DATA_HOME nor HOME is set; saves have no place");
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> DataDirectory::Resolve(std::string_view dataDirFlag) {
    return Resolve(dataDirFlag, [](const char* name) -> std::optional<std::string> {
        // getenv returns null for an unset name, and a std::string must not be built from null.
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
}

std::optional<std::filesystem::path> DataDirectory::Resolve(std::string_view dataDirFlag,
                                                            const Environment& environment) {
    std::optional<std::filesystem::path> directory = Choose(dataDirFlag, environment);
    if (!directory) {
        return std::nullopt;
    }
    std::error_code error;
    // With an error_code the call reports a failure there instead of throwing; a directory that
    // already exists is no error.
    std::filesystem::create_directories(*directory, error);
    if (error || !std::filesystem::is_directory(*directory)) {
        Log::Error("Data directory: cannot create '" + directory->string() +
                   "': " + (error ? error.message() : std::string("a file of that name is in the way")));
        return std::nullopt;
    }
    return directory;
}

} // namespace engine
