#pragma once

#include "framework/audio/AssetReferenceAudioClip.h"

#include <functional>
#include <memory>
#include <string>

namespace framework {

/// One entry of the audio database: the name callers use, the clip and its volume. Copies share the
/// clip reference and so its load.
struct AudioConfig {
    std::string audioClipName;
    AssetReferenceAudioClip audioClip;
    float volume = 1.0f;

    using ClipCallback = std::function<void(std::shared_ptr<const engine::AudioClip>)>;
    /// Loads the clip at most once and calls back with it: at once when it is already loaded, else when
    /// the load completes (with null, logged, when it fails).
    void LoadClip(ClipCallback onLoaded);
};

} // namespace framework
