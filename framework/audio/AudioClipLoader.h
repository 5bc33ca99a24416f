#pragma once

#include "engine/assets/AssetLoader.h"

#include <string_view>

namespace engine {
class AssetDatabase;
}

namespace framework {

/// Reads catalog entries of type "AudioClip": a PCM WAV file, or a JSON file that describes a generated
/// tone, {"tone": {"frequency": 440, "seconds": 0.2, "volume": 0.5, "endFrequency": 0}}, so demo content
/// has sound without shipping recordings.
class AudioClipLoader : public engine::AssetLoader {
public:
    static constexpr std::string_view CatalogType = "AudioClip";

    /// Registers a loader with the database, unless one is registered for the type already.
    static void RegisterWith(engine::AssetDatabase& database);

    engine::AssetObject Load(engine::AssetReadContext& context) override;
};

} // namespace framework
