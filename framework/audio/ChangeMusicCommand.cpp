/*
 * Replaces the clip on a music source, with a fade on either side, spread over frames by a
 * routine. Execute loads the clip if there is an entry, StartChange then starts the routine, and
 * Change does the fading and reports completion. Stop can cut in during the load or during the
 * fades.
 */
#include "framework/audio/ChangeMusicCommand.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace framework {

namespace {
float FrameDelta() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
}
} // namespace

void ChangeMusicCommand::Execute() {
    if (!CheckShared("ChangeMusicCommand: Execute")) {
        return;
    }
    if (!m_config) {
        StartChange(nullptr);
        return;
    }
    // The load holds only a weak reference, so a command dropped while its clip loads is destroyed
    // and the late callback does nothing.
    std::weak_ptr<AbstractCommand> weakSelf = weak_from_this();
    m_config->LoadClip([weakSelf](std::shared_ptr<const engine::AudioClip> clip) {
        if (auto self = std::static_pointer_cast<ChangeMusicCommand>(weakSelf.lock())) {
            self->StartChange(std::move(clip));
        }
    });
}

void ChangeMusicCommand::Stop() {
    m_stopped = true;
    m_routine.Stop();
}

void ChangeMusicCommand::StartChange(std::shared_ptr<const engine::AudioClip> clip) {
    engine::Engine* engine = engine::Engine::Current();
    // A stop during the load finds no routine to halt, so the flag keeps the finished load from
    // starting one.
    if (m_stopped) {
        return;
    }
    if (engine == nullptr) {
        engine::Log::Error("ChangeMusicCommand: Execute: no engine runs, so the music cannot change");
        OnCompleted(false);
        return;
    }
    m_routine = engine->Routines().Start(Change(std::move(clip)),
                                         engine::RoutineOwner{weak_from_this(), this, "ChangeMusicCommand"});
}

engine::Routine ChangeMusicCommand::Change(std::shared_ptr<const engine::AudioClip> clip) {
    auto source = m_source.lock();
    if (!source) {
        OnCompleted(false);
        co_return;
    }
    if (source->Clip() && source->IsPlaying()) {
        const float startVolume = source->Volume();
        for (float elapsed = 0.0f; elapsed < m_fadeTime;) {
            elapsed += FrameDelta();
            // With a start volume of 0.8 and a fade time of 0.5, 0.25 seconds in gives 0.8 * (1 -
            // 0.5) = 0.4.
            source->SetVolume(startVolume * (1.0f - elapsed / m_fadeTime));
            co_await engine::NextFrame();
        }
    }
    source->Stop();
    // Silenced before Play, so the new clip does not burst in at the old volume.
    source->SetVolume(0.0f);
    source->SetClip(clip);
    if (!clip) {
        OnCompleted(true);
        co_return;
    }
    const float targetVolume = m_config ? m_config->volume : 1.0f;
    source->Play();
    for (float elapsed = 0.0f; elapsed < m_fadeTime;) {
        co_await engine::NextFrame();
        elapsed += FrameDelta();
        source->SetVolume(elapsed / m_fadeTime * targetVolume);
    }
    // Sets the exact volume, since the last fade step can pass it, and a fade time of 0 skips the
    // loop entirely.
    source->SetVolume(targetVolume);
    OnCompleted(true);
}

} // namespace framework
