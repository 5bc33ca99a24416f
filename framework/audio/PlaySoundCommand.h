#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/audio/AudioConfig.h"
#include "framework/commands/AbstractCommand.h"

#include <memory>
#include <optional>

namespace framework {

/// Plays an entry's clip once on a source, over what already plays, at the entry's volume and the pitch.
class PlaySoundCommand : public AbstractCommand {
public:
    class Factory : public engine::PlaceholderFactory<PlaySoundCommand, std::shared_ptr<engine::AudioSource>,
                                                      std::optional<AudioConfig>, float> {};

    PlaySoundCommand(std::shared_ptr<engine::AudioSource> source, std::optional<AudioConfig> config,
                     float pitch)
        : m_source(std::move(source)), m_config(std::move(config)), m_pitch(pitch) {}

    /// Completes once the clip has started; fails without an entry, a clip or a live source.
    void Execute() override;

private:
    std::weak_ptr<engine::AudioSource> m_source;
    std::optional<AudioConfig> m_config;
    float m_pitch;
};

} // namespace framework
