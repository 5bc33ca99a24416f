/*
 * Ticks the registered particle systems in the order they were enabled.
 */
#include "engine/particles/ParticleSystemRunner.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleSystemRunner::Update(const Time& time) {
    // Tick must not enable or disable systems, as changing the list would invalidate this loop.
    for (ParticleSystem* system : m_systems) {
        system->Tick(time);
    }
}

void ParticleSystemRunner::Remove(const ParticleSystem& system) {
    std::erase(m_systems, &system);
}

} // namespace engine
