#pragma once

#include <vector>

#include "engine/particles/ParticleModules.h"
#include "engine/random/RandomGenerator.h"

namespace engine {

/// A particle system's simulation on the CPU, in the emitter's space: emission by rate
/// and bursts, motion under gravity, ageing. Play, stop, pause and fast-forward as a
/// game engine's particle system does. Deterministic for a given seed.
class ParticleSimulation {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleLifetimeModules lifetime;

    explicit ParticleSimulation(int seed = 0) : m_random(seed), m_seed(seed) {}

    /// Starts or resumes; after Stop, starts a new cycle.
    void Play();
    /// Stops emitting; live particles go on until they die. Clear removes them too.
    void Stop(bool clear = false);
    void Pause();
    void Clear() { m_particles.clear(); }
    /// Fast-forwards by t seconds (from the start when restart) and leaves the system paused.
    void Simulate(float t, bool restart = true);
    /// Advances by dt when playing, or while stopped particles are still alive.
    void Update(float dt);

    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    /// Playing, or has live particles.
    bool IsAlive() const { return IsPlaying() || !m_particles.empty(); }
    /// Seconds into the current cycle.
    float Time() const { return m_time; }

    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    /// Copies up to `out.size()` live particles into out and returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the first `count` live particles (a count past the live ones is cut to them).
    void SetParticles(const std::vector<Particle>& particles, int count);

    /// Current colour and size of a particle, with the lifetime modules applied.
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

    /// Where the emitter is in the world; world-space systems place new particles with it.
    void SetEmitterToWorld(const glm::mat4& emitterToWorld) { m_emitterToWorld = emitterToWorld; }

    /// Most particles one burst can emit, used to size reads.
    int FirstBurstMaxCount() const { return emission.bursts.empty() ? 0 : emission.bursts.front().maxCount; }

private:
    enum class State { Stopped, Playing, Paused };

    void Restart();
    void Step(float dt);
    void Emit(int count);
    float Draw(const MinMaxFloat& value);
    void EmitBursts(float from, float to);

    std::vector<Particle> m_particles;
    RandomGenerator m_random;
    int m_seed;
    State m_state = State::Stopped;
    float m_time = 0.0f;
    float m_delayLeft = 0.0f;
    float m_rateCarry = 0.0f;
    bool m_cycleDone = false;
    glm::mat4 m_emitterToWorld{1.0f};
};

} // namespace engine
