#include "framework/audio/PlaySoundCommand.h"

namespace framework {

void PlaySoundCommand::Execute() {
    if (!CheckShared("PlaySoundCommand: Execute")) {
        return;
    }
    if (!m_config) {
        OnCompleted(false);
        return;
    }
    // Callers fire and forget sound commands, so the load keeps this one alive until the clip plays.
    auto self = std::static_pointer_cast<PlaySoundCommand>(shared_from_this());
    m_config->LoadClip([self](std::shared_ptr<const engine::AudioClip> clip) {
        auto source = self->m_source.lock();
        if (!clip || !source) {
            self->OnCompleted(false);
            return;
        }
        source->SetPitch(self->m_pitch);
        source->PlayOneShot(std::move(clip), self->m_config->volume);
        self->OnCompleted(true);
    });
}

} // namespace framework
