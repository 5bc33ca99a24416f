/*
 * Emits one burst from a particle simulation, appends it to a batch through an emitter matrix and
 * compares the batch with the simulation's own particles. The same live particles are then
 * appended again in world space, where the emitter matrix must leave them alone.
 */
#include "engine/render/ParticleDraw.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

TEST(ParticleDrawTest, LiveParticlesBecomeQuadsPlacedByTheEmitter) {
    engine::ParticleSimulation simulation(7);
    simulation.main.startSpeed = engine::MinMaxFloat::Constant(0.0f);
    simulation.main.startSize = engine::MinMaxFloat::Constant(0.5f);
    simulation.emission.rateOverTime = 0.0f;
    // Equal minimum and maximum make the burst exactly 4, and with the steady rate at zero nothing
    // else adds to the count.
    simulation.emission.bursts = {engine::ParticleBurst{0.0f, 4, 4}};
    simulation.Play();
    simulation.Update(0.1f);
    ASSERT_EQ(simulation.ParticleCount(), 4);
    const glm::mat4 emitter = glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 0.0f, 0.0f));
    engine::ParticleBatch batch;
    engine::AppendParticles(simulation, emitter, batch);
    ASSERT_EQ(batch.particles.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(batch.particles[i].position.x, simulation.Particles()[i].position.x + 10.0f);
        EXPECT_FLOAT_EQ(batch.particles[i].size, simulation.CurrentSize(simulation.Particles()[i]));
    }
    simulation.main.worldSpace = true;
    engine::ParticleBatch world;
    engine::AppendParticles(simulation, emitter, world);
    EXPECT_FLOAT_EQ(world.particles[0].position.x, simulation.Particles()[0].position.x);
}

} // namespace
