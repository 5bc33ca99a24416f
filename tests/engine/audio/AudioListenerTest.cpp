/*
 * Checks, within one engine run, which of several enabled audio listeners counts as the active
 * one, and that the listener's static volume and pause settings land in the engine's AudioSystem.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(AudioListenerTest, TheFirstEnabledListenerIsHeardASecondIsReportedAndItsStaticsAreTheListeners) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    EXPECT_NE(TypeRegistry::Instance().Find<AudioListener>(), nullptr) << "scenes can carry one";
    EXPECT_EQ(AudioListener::Active(), nullptr);

    GameObject* boot = GameObject::Create("BootCamera");
    auto* first = boot->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Active(), first);
    // The capture has to exist before the second listener is added, because the warning is
    // expected from that AddComponent call.
    LogCapture log;
    GameObject* game = GameObject::Create("Main Camera");
    auto* second = game->AddComponent<AudioListener>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "two audio listeners are enabled, on 'BootCamera' and 'Main Camera'"));
    EXPECT_EQ(AudioListener::Active(), first);

    boot->SetActive(false);
    EXPECT_EQ(AudioListener::Active(), second) << "the game's camera carries it once the boot camera is off";

    AudioListener::SetVolume(0.25f);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(engine.System<AudioSystem>().ListenerVolume(), 0.25f);
    EXPECT_TRUE(engine.System<AudioSystem>().ListenerPaused());
    EXPECT_TRUE(AudioListener::Pause());
    // The boot listener is still switched off, so losing this one leaves none; the step gives the
    // destruction a frame to take effect.
    Object::Destroy(game);
    engine.Step();
    EXPECT_EQ(AudioListener::Active(), nullptr);
}

} // namespace
