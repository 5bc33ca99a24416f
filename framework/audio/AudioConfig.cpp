/*
 * Starts the clip's load if the reference has none yet, then hands the result to the callback, now
 * or on completion. Later calls find the handle kept by the reference and reuse it.
 */
#include "framework/audio/AudioConfig.h"

#include "engine/log/Log.h"

namespace framework {

void AudioConfig::LoadClip(ClipCallback onLoaded) {
    if (!audioClip.IsValid()) {
        audioClip.LoadClipAsync();
    }
    const engine::AssetOperationHandle& handle = audioClip.OperationHandle();
    // The name and callback are copied into the lambda, so a late completion does not need this
    // entry to exist.
    const std::string name = audioClipName;
    const auto deliver = [name, onLoaded](const engine::AssetOperationHandle& loaded) {
        auto clip = loaded.Result().As<engine::AudioClip>();
        if (!clip) {
            engine::Log::Error("AudioConfig: LoadClip: the clip of '" + name +
                               "' did not load: " + loaded.OperationException());
        }
        onLoaded(std::move(clip));
    };
    if (!handle.IsValid()) {
        deliver(handle);
    } else if (handle.IsDone()) {
        deliver(handle);
    } else {
        handle.Completed().Add(deliver);
    }
}

} // namespace framework
