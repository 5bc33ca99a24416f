/*
 * Tests the particle component inside a running engine: play on awake, frame stepping, time scale,
 * parent and child systems, and loading from scene fields. Each test builds game objects under a
 * fresh engine, then advances frames with Step or Run and looks at the particle counts. Settings
 * are generally made while the object is inactive, because activation is the moment play on awake
 * takes effect.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldReadContext.h"
#include "engine/scene/FieldRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Gives each test its own engine and keeps log output off the console.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { Log::SetConsoleEnabled(false); }

    /// A one-second, non-looping effect of a single burst; added inactive so play on awake is up to the test.
    ParticleSystem& AddBurst(const std::string& name, int count, Transform* parent = nullptr,
                             bool playOnAwake = false) {
        GameObject* object = GameObject::Create(name, parent);
        // The component must not awake with default settings, so the object is switched off before
        // it is added and on again once everything is set.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->Main().duration = 1.0f;
        system->Main().loop = false;
        system->Main().playOnAwake = playOnAwake;
        system->Main().startLifetime = MinMaxFloat::Constant(0.5f);
        system->Emission().rateOverTime = 0.0f;
        // Equal minimum and maximum make the burst size exact, and with the rate at zero nothing
        // else emits.
        system->Emission().bursts.push_back({0.0f, count, count});
        object->SetActive(true);
        return *system;
    }

    Engine m_engine;
};

TEST_F(ParticleSystemTest, PlayOnAwakeBurstsOnceThroughTheLoopAndDies) {
    ParticleSystem& system = AddBurst("Confetti", 12, nullptr, true);
    EXPECT_EQ(system.FirstBurstMaxCount(), 12);
    // Playing starts during activation, before any frame has run, while the particles appear with
    // the first frame.
    EXPECT_TRUE(system.IsPlaying());
    m_engine.Step();
    EXPECT_EQ(system.ParticleCount(), 12);
    // The frame counts rely on the engine's default frame length: 11 frames must stay below the
    // 0.5 s lifetime, 41 must pass it, and 81 must pass the 1 s duration.
    m_engine.Run(10);
    EXPECT_EQ(system.ParticleCount(), 12) << "a burst fires once per cycle";
    m_engine.Run(30);
    EXPECT_EQ(system.ParticleCount(), 0);
    m_engine.Run(40);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, SimulateThenRewriteColoursThenPlayKeepsTheRewrittenParticles) {
    ParticleSystem& system = AddBurst("Hit", 8);
    system.Simulate(0.1f);
    EXPECT_TRUE(system.IsPaused());
    std::vector<Particle> particles(static_cast<std::size_t>(system.FirstBurstMaxCount()));
    const int read = system.GetParticles(particles);
    ASSERT_EQ(read, 8);
    // The whole buffer can be rewritten because the assertion above proved that all 8 entries were
    // filled.
    for (Particle& particle : particles) {
        particle.startColor = Color::Red;
    }
    system.SetParticles(particles, read);
    // Play resumes from the paused state that Simulate left. A restart would replace the red
    // particles with new ones in their start colour.
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    m_engine.Step();
    ASSERT_EQ(system.ParticleCount(), 8) << "playing on does not restart the simulated cycle";
    for (const Particle& particle : system.Simulation().Particles()) {
        EXPECT_EQ(particle.startColor, Color::Red);
    }
}

TEST_F(ParticleSystemTest, PausedSystemDoesNotAgeThroughFrames) {
    ParticleSystem& system = AddBurst("Hit", 4);
    system.Simulate(0.1f);
    // Despite its name this holds the lifetime left, which would shrink if the frames below aged
    // the particle.
    const float age = system.Simulation().Particles().front().remainingLifetime;
    m_engine.Run(5);
    EXPECT_FLOAT_EQ(system.Simulation().Particles().front().remainingLifetime, age);
}

TEST_F(ParticleSystemTest, ChildSystemsFollowUnlessToldOtherwise) {
    ParticleSystem& parent = AddBurst("Effect", 3);
    // Parenting the transforms is all that links the two systems.
    ParticleSystem& child = AddBurst("Sparks", 5, &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    m_engine.Step();
    EXPECT_EQ(child.ParticleCount(), 5);
    // The first argument includes the children, and the clearing mode removes living particles
    // instead of letting them run out.
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_EQ(child.ParticleCount(), 0);

    // Passing false leaves the child out, although it played along with the earlier default call.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The child is stopped at this point, yet simulating with children runs its burst too.
    parent.Simulate(0.1f, true);
    EXPECT_EQ(child.ParticleCount(), 5);
    parent.Clear();
    // Counts cannot be negative, so a zero sum proves both are empty and that Clear includes
    // children by default.
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ScaledSystemsStandStillAtTimeScaleZeroAndUnscaledOnesRun) {
    ParticleSystem& scaled = AddBurst("Scaled", 6);
    ParticleSystem& unscaled = AddBurst("Unscaled", 6);
    unscaled.SetUseUnscaledTime(true);
    scaled.Play();
    unscaled.Play();
    // Set before the first frame, so the scaled system gets no time at all and not even its burst
    // at time 0 fires.
    m_engine.GetTime().SetTimeScale(0.0f);
    m_engine.Run(3);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 6);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesAreBornAtTheEmitterAndStayBehind) {
    ParticleSystem& system = AddBurst("Trail", 4);
    system.Main().worldSpace = true;
    // Zero speed and a point shape put each particle exactly at the emitter, so its x can be
    // compared with the emitter's position.
    system.Main().startSpeed = MinMaxFloat::Constant(0.0f);
    system.Shape().type = ParticleShapeType::Point;
    system.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    system.Play();
    m_engine.Step();
    // Moving the emitter after the birth frame tells the two modes apart: particles that followed
    // it would not keep x = 10.
    system.GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
    m_engine.Step();
    ASSERT_EQ(system.ParticleCount(), 4);
    for (const Particle& particle : system.Simulation().Particles()) {
        EXPECT_FLOAT_EQ(particle.position.x, 10.0f);
    }
}

TEST_F(ParticleSystemTest, ModulesAreFilledFromSceneFields) {
    GameObject* object = GameObject::Create("Authored");
    // Kept inactive until the fields are read, so that playOnAwake false is in place before
    // activation.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    const nlohmann::json fields = nlohmann::json::parse(R"({
        "main": {"duration": 2, "loop": false, "startSize": {"min": 0.5, "max": 0.5},
                 "startColor": {"min": "#FF0000", "max": "#FF0000"}, "playOnAwake": false},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "minCount": 7, "maxCount": 9}]},
        "shape": {"type": "Sphere", "radius": 2},
        "useUnscaledTime": true
    })");
    FieldReadContext context("effect.json");
    // The registry looks up the fields by type and writes them into the component; on failure the
    // context holds the message printed here.
    ASSERT_TRUE(FieldRegistry::Instance().ReadObject(*TypeRegistry::Instance().Find<ParticleSystem>(), system,
                                                     fields, context))
        << context.Error();
    EXPECT_FLOAT_EQ(system->Main().duration, 2.0f);
    EXPECT_FALSE(system->Main().loop);
    EXPECT_EQ(system->Main().startColor.min, Color::Red);
    // The burst has 7 to 9 particles, and the upper end is reported so that a buffer of this size
    // fits any outcome.
    EXPECT_EQ(system->FirstBurstMaxCount(), 9);
    EXPECT_EQ(system->Shape().type, ParticleShapeType::Sphere);
    EXPECT_TRUE(system->UseUnscaledTime());
    object->SetActive(true);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, BadShapeNameIsReportedWithItsPlace) {
    GameObject* object = GameObject::Create("Authored");
    auto* system = object->AddComponent<ParticleSystem>();
    FieldReadContext context("effect.json");
    EXPECT_FALSE(FieldRegistry::Instance().ReadObject(
        *TypeRegistry::Instance().Find<ParticleSystem>(), system,
        nlohmann::json::parse(R"({"shape": {"type": "Torus"}})"), context));
    // The message must give the path of the bad field inside the component.
    EXPECT_NE(context.Error().find("shape/type"), std::string::npos) << context.Error();
    // Hemisphere does not occur in the input, so finding it shows that the message names accepted
    // values.
    EXPECT_NE(context.Error().find("Hemisphere"), std::string::npos) << context.Error();
}

} // namespace
