#pragma once

#include "framework/audio/AudioConfig.h"

#include <optional>
#include <string>

namespace framework {

/// Finds audio entries by name.
class IAudioDatabase {
public:
    virtual ~IAudioDatabase() = default;
    /// The first entry of that exact name, or none.
    virtual std::optional<AudioConfig> GetSoundByName(const std::string& soundName) const = 0;
};

} // namespace framework
