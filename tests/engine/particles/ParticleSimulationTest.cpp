/*
 * Drives the particle simulation directly with explicit time steps, without an engine or scene.
 * The tests share a factory that makes a system with a single burst, then change its settings
 * before the first Play or Simulate. Counts follow from elapsed time against lifetime, duration
 * and emission rate.
 */
#include "engine/particles/ParticleSimulation.h"

#include <gtest/gtest.h>

namespace {

// Rate emission is off and the burst's minimum and maximum are equal, so the particle count is
// exactly count. The fixed seed makes two systems from here comparable.
engine::ParticleSimulation BurstOnly(int count) {
    engine::ParticleSimulation system(7);
    system.main.duration = 1.0f;
    system.main.loop = false;
    system.main.startLifetime = engine::MinMaxFloat::Constant(0.5f);
    system.emission.rateOverTime = 0.0f;
    system.emission.bursts.push_back({0.0f, count, count});
    return system;
}

TEST(ParticleSimulationTest, BurstEmitsItsCountOnceAndParticlesDie) {
    engine::ParticleSimulation system = BurstOnly(12);
    EXPECT_EQ(system.FirstBurstMaxCount(), 12);
    system.Play();
    system.Update(0.1f);
    EXPECT_EQ(system.ParticleCount(), 12);
    system.Update(0.2f);
    EXPECT_EQ(system.ParticleCount(), 12) << "a burst fires once per cycle";
    // Now 0.6 s in, past the 0.5 s lifetime. The next update also passes the 1 s duration.
    system.Update(0.3f);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.Update(1.0f);
    EXPECT_FALSE(system.IsAlive()) << "a non-looping system stops after its duration";
}

TEST(ParticleSimulationTest, LoopingRefiresBurstsAndRateAccumulates) {
    engine::ParticleSimulation system = BurstOnly(5);
    system.main.loop = true;
    system.main.startLifetime = engine::MinMaxFloat::Constant(10.0f);
    system.Play();
    system.Update(0.5f);
    // Together 1.2 s, which crosses the 1 s loop end once: two bursts of 5, none dead thanks to
    // the 10 s lifetime.
    system.Update(0.7f);
    EXPECT_EQ(system.ParticleCount(), 10);

    engine::ParticleSimulation steady(1);
    steady.emission.rateOverTime = 10.0f;
    steady.Play();
    // Each step earns 0.05 * 10 = 0.5 particle, so the fraction must carry over; dropping it each
    // time would emit none.
    for (int i = 0; i < 10; ++i) {
        steady.Update(0.05f);
    }
    EXPECT_EQ(steady.ParticleCount(), 5);
}

TEST(ParticleSimulationTest, SimulatePausesAndRewrittenColoursSurvivePlay) {
    engine::ParticleSimulation system = BurstOnly(8);
    system.Simulate(0.1f);
    EXPECT_TRUE(system.IsPaused());
    std::vector<engine::Particle> particles(static_cast<std::size_t>(system.FirstBurstMaxCount()));
    const int read = system.GetParticles(particles);
    ASSERT_EQ(read, 8);
    for (int i = 0; i < read; ++i) {
        particles[static_cast<std::size_t>(i)].startColor = engine::Color::Red;
    }
    // The edits were made in the caller's buffer and take effect through this call.
    system.SetParticles(particles, read);
    system.Play();
    system.Update(0.1f);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 8) << "playing after a simulate continues, it does not restart";
    EXPECT_EQ(system.Particles().front().startColor, engine::Color::Red);
}

TEST(ParticleSimulationTest, SameSeedSameParticlesAndMaxParticlesCaps) {
    engine::ParticleSimulation a = BurstOnly(50);
    engine::ParticleSimulation b = BurstOnly(50);
    a.main.maxParticles = 20;
    b.main.maxParticles = 20;
    a.Simulate(0.2f);
    b.Simulate(0.2f);
    ASSERT_EQ(a.ParticleCount(), 20);
    // Exact equality is intended: the same seed and the same steps must give the same positions.
    EXPECT_EQ(a.Particles()[3].position, b.Particles()[3].position);
    a.Stop(true);
    EXPECT_EQ(a.ParticleCount(), 0);
}

} // namespace
