/*
 * Turns live particles into quads in a render frame. AppendParticleSystems picks a batch for each
 * system by layer, and AppendParticles fills it. Both only append, so what the frame or batch
 * already holds stays.
 */
#include "engine/render/ParticleDraw.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void AppendParticles(const ParticleSimulation& simulation, const glm::mat4& emitterToWorld,
                     ParticleBatch& batch) {
    const bool place = !simulation.main.worldSpace;
    for (const Particle& particle : simulation.Particles()) {
        ParticleQuad quad;
        // The w of 1 lets the matrix's translation apply. Only the position is transformed; the
        // size is the simulation's own, whatever the emitter's scale.
        quad.position =
            place ? glm::vec3(emitterToWorld * glm::vec4(particle.position, 1.0f)) : particle.position;
        quad.size = simulation.CurrentSize(particle);
        quad.color = simulation.CurrentColor(particle);
        batch.particles.push_back(quad);
    }
}

void AppendParticleSystems(const ParticleSystemRunner& runner, RenderFrame& frame) {
    for (const ParticleSystem* system : runner.Systems()) {
        // Skipping here keeps a system without particles from adding an empty batch.
        if (system->ParticleCount() == 0) {
            continue;
        }
        const int layer = system->GetGameObject().Layer();
        // Only an untextured, non-additive batch of the same layer is joined, so these particles
        // never take on another batch's texture or blending.
        auto batch =
            std::find_if(frame.particles.begin(), frame.particles.end(), [layer](const ParticleBatch& b) {
                return b.layer == layer && b.texture == nullptr && !b.additive;
            });
        if (batch == frame.particles.end()) {
            // Inserting may move the vector's storage, so the iterator is taken anew from the
            // result.
            batch = frame.particles.insert(frame.particles.end(), ParticleBatch{nullptr, layer, false, {}});
        }
        AppendParticles(system->Simulation(), system->GetTransform().LocalToWorldMatrix(), *batch);
    }
}

} // namespace engine
