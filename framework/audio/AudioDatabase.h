#pragma once

#include "engine/assets/ConfigAsset.h"
#include "framework/audio/IAudioDatabase.h"

#include <vector>

namespace framework {

/// The well-known entries of the audio database.
enum class AudioClips { MusicIngame = 0, SfxBtn = 1 };

/// The configuration asset that maps names to clips:
/// {"audioClips": [{"audioClipName": "...", "audioClip": {"$asset": "..."}, "volume": 1}]}.
class AudioDatabase : public engine::ConfigAsset, public IAudioDatabase {
public:
    std::optional<AudioConfig> GetSoundByName(const std::string& soundName) const override;
    const std::vector<AudioConfig>& AudioClips() const { return m_audioClips; }
    void SetAudioClips(std::vector<AudioConfig> audioClips) { m_audioClips = std::move(audioClips); }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::vector<AudioConfig> m_audioClips;
};

} // namespace framework
