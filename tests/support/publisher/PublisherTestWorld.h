#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/time/ManualClock.h"
#include "publisher/sdk/PublisherRuntime.h"
#include "publisher/simulated/SimulatedPlatformSide.h"

#include <memory>

namespace publisher::testing {

/// Settings of the simulated side changed by one edit: With([](auto& s) { s.channel = "oppo"; }).
template <typename Edit>
SimulatedPlatformSettings With(Edit edit) {
    SimulatedPlatformSettings settings;
    edit(settings);
    return settings;
}

/// An engine on a manual clock of 1/60 s, the device services, and the simulated platform side
/// behind the bridge: what every publisher test starts from.
class PublisherTestWorld {
public:
    explicit PublisherTestWorld(SimulatedPlatformSettings settings = {})
        : engine(std::make_unique<engine::ManualClock>(1.0f / 60.0f)) {
        side = SimulatedPlatformSide::Install(engine, std::move(settings));
        zx::PublisherRuntime::Current()->SetDevice({&platform, &input, &audio, &store});
        engine.SetInputHook([this] { input.BeginFrame(engine.GetTime().UnscaledDeltaTime()); });
    }

    void Seconds(float seconds) { engine.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void PressBack() {
        input.BackKey();
        engine.Step();
    }

    engine::LogCapture log;
    // The device outlives the engine: objects torn down with the engine still reach it.
    engine::Platform platform;
    engine::InputSystem input;
    engine::AudioMixer audio;
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    std::shared_ptr<SimulatedPlatformSide> side;
};

} // namespace publisher::testing
