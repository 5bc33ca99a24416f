#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/audio/AudioConfig.h"
#include "framework/commands/AbstractCommand.h"

#include <memory>
#include <optional>

namespace framework {

/// Fades the music source out, switches to the entry's clip (silence without an entry) and fades it in
/// to the entry's volume, over the fade time each way; a fade time of 0 switches at once.
class ChangeMusicCommand : public AbstractCommand {
public:
    class Factory
        : public engine::PlaceholderFactory<ChangeMusicCommand, std::shared_ptr<engine::AudioSource>,
                                            std::optional<AudioConfig>, float> {};

    ChangeMusicCommand(std::shared_ptr<engine::AudioSource> source, std::optional<AudioConfig> config,
                       float fadeTime)
        : m_source(std::move(source)), m_config(std::move(config)), m_fadeTime(fadeTime) {}
    ~ChangeMusicCommand() override { Stop(); }

    void Execute() override;
    /// Stops the change where it is: the volume stays as the fade left it, the command never completes.
    void Stop();

private:
    void StartChange(std::shared_ptr<const engine::AudioClip> clip);
    engine::Routine Change(std::shared_ptr<const engine::AudioClip> clip);

    std::weak_ptr<engine::AudioSource> m_source;
    std::optional<AudioConfig> m_config;
    float m_fadeTime;
    engine::RoutineHandle m_routine;
    bool m_stopped = false;
};

} // namespace framework
