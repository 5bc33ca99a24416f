#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class ParticleSystem;

/// Ticks the enabled particle systems in Update and lists them for drawing.
class ParticleSystemRunner : public FrameSystem {
public:
    void Update(const Time& time) override;

    /// The enabled particle systems, in the order they were enabled.
    const std::vector<ParticleSystem*>& Systems() const { return m_systems; }

private:
    friend class ParticleSystem;

    void Add(ParticleSystem& system) { m_systems.push_back(&system); }
    void Remove(const ParticleSystem& system);

    std::vector<ParticleSystem*> m_systems;
};

} // namespace engine
