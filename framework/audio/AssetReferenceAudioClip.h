#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/audio/AudioClip.h"

namespace framework {

/// An asset reference typed to audio clips.
class AssetReferenceAudioClip : public engine::AssetReference {
public:
    using AssetReference::AssetReference;
    engine::AssetHandle<engine::AudioClip> LoadClipAsync() { return LoadAssetAsync<engine::AudioClip>(); }
};

} // namespace framework
