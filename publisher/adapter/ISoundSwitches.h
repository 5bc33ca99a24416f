#pragma once

namespace publisher {

/// The sound and music switches of the audio manager, as the settings view turns them.
class ISoundSwitches {
public:
    virtual ~ISoundSwitches() = default;
    virtual bool IsMusicActive() const = 0;
    virtual void SetMusicActive(bool active) = 0;
    virtual void SetSoundActive(bool active) = 0;
};

} // namespace publisher
