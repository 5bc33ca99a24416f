#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {

class ParticleSystemRunner;
class Time;

/// What Stop does with the particles already alive.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// A particle effect on a game object: the simulation's modules (authored in scenes as "main",
/// "emission", "shape" and "lifetime", each a whole module whose unnamed values take their defaults), ticked
/// each Update while enabled and drawn by the render system as camera-facing quads. Play, Stop, Pause, Clear
/// and Simulate act on the child particle systems too unless told otherwise (active ones, this object's
/// first, then depth first).
class ParticleSystem : public Behaviour {
public:
    ParticleMainModule& Main() { return m_simulation.main; }
    const ParticleMainModule& Main() const { return m_simulation.main; }
    ParticleEmissionModule& Emission() { return m_simulation.emission; }
    const ParticleEmissionModule& Emission() const { return m_simulation.emission; }
    ParticleShapeModule& Shape() { return m_simulation.shape; }
    const ParticleShapeModule& Shape() const { return m_simulation.shape; }
    ParticleLifetimeModules& Lifetime() { return m_simulation.lifetime; }
    const ParticleLifetimeModules& Lifetime() const { return m_simulation.lifetime; }

    /// Ticks with the real frame delta instead of the scaled one (effects that play through slow motion).
    bool UseUnscaledTime() const { return m_useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { m_useUnscaledTime = unscaled; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Fast-forwards by t seconds (from the start when restart) and leaves the systems paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return m_simulation.IsPlaying(); }
    bool IsPaused() const { return m_simulation.IsPaused(); }
    bool IsStopped() const { return m_simulation.IsStopped(); }
    /// Playing or holding live particles, this system or (withChildren) any child one.
    bool IsAlive(bool withChildren = true) const;
    /// Seconds into the current cycle.
    float Time() const { return m_simulation.Time(); }

    int ParticleCount() const { return m_simulation.ParticleCount(); }
    /// Copies up to `out.size()` live particles into out and returns how many.
    int GetParticles(std::vector<Particle>& out) const { return m_simulation.GetParticles(out); }
    /// Replaces the first `count` live particles.
    void SetParticles(const std::vector<Particle>& particles, int count) {
        m_simulation.SetParticles(particles, count);
    }
    /// The first burst's max count, 0 without bursts.
    int FirstBurstMaxCount() const { return m_simulation.FirstBurstMaxCount(); }

    const ParticleSimulation& Simulation() const { return m_simulation; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystemRunner;

    /// This system alone, or it and the active child systems.
    std::vector<ParticleSystem*> Targets(bool withChildren) const;
    void FollowTransform();
    void Tick(const engine::Time& time);

    ParticleSimulation m_simulation;
    bool m_useUnscaledTime = false;
    ParticleSystemRunner* m_runner = nullptr;
};

} // namespace engine
