/*
 * Passes the static listener volume and pause on to the running engine's AudioSystem, and enrols
 * the component there while it is enabled. The engine is looked up afresh on each call, so without
 * one the setters do nothing and the getters return defaults.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto audioListenerType =
    TypeRegistration<AudioListener>("AudioListener").FullName("Engine.AudioListener").Base<Behaviour>();

AudioSystem* RunningAudio() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->System<AudioSystem>() : nullptr;
}

} // namespace

AudioListener* AudioListener::Active() {
    AudioSystem* audio = RunningAudio();
    return audio != nullptr ? audio->ActiveListener() : nullptr;
}

float AudioListener::Volume() {
    AudioSystem* audio = RunningAudio();
    // Full volume without an engine matches the value a new mixer starts with.
    return audio != nullptr ? audio->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* audio = RunningAudio()) {
        audio->SetListenerVolume(volume);
    }
}

bool AudioListener::Pause() {
    AudioSystem* audio = RunningAudio();
    return audio != nullptr && audio->ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* audio = RunningAudio()) {
        audio->SetListenerPaused(paused);
    }
}

void AudioListener::OnEnable() {
    if (AudioSystem* audio = RunningAudio()) {
        audio->AddListener(*this);
    }
}

void AudioListener::OnDisable() {
    // The system keeps a plain pointer to the listener, so it has to be withdrawn here before the
    // component goes away.
    if (AudioSystem* audio = RunningAudio()) {
        audio->RemoveListener(*this);
    }
}

} // namespace engine
