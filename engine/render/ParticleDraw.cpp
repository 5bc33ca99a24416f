#include "engine/render/ParticleDraw.h"

namespace engine {

void AppendParticles(const ParticleSimulation& simulation, const glm::mat4& emitterToWorld,
                     ParticleBatch& batch) {
    const bool place = !simulation.main.worldSpace;
    for (const Particle& particle : simulation.Particles()) {
        ParticleQuad quad;
        quad.position =
            place ? glm::vec3(emitterToWorld * glm::vec4(particle.position, 1.0f)) : particle.position;
        quad.size = simulation.CurrentSize(particle);
        quad.color = simulation.CurrentColor(particle);
        batch.particles.push_back(quad);
    }
}

} // namespace engine
