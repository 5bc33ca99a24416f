#pragma once

#include <glm/mat4x4.hpp>

#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystemRunner.h"
#include "engine/render/RenderFrame.h"

namespace engine {

/// Appends a simulation's live particles to a batch as camera-facing quads with their current colour
/// and size. Emitter-space simulations are placed by emitterToWorld; world-space ones are not moved.
void AppendParticles(const ParticleSimulation& simulation, const glm::mat4& emitterToWorld,
                     ParticleBatch& batch);

/// Appends the live particles of every enabled particle system, one batch per layer.
void AppendParticleSystems(const ParticleSystemRunner& runner, RenderFrame& frame);

} // namespace engine
