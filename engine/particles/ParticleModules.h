#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace engine {

/// A constant, or a value drawn between two constants for each particle.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    static MinMaxFloat Constant(float value) { return {value, value}; }
    static MinMaxFloat Between(float low, float high) { return {low, high}; }
};

/// A colour, or one drawn between two colours for each particle.
struct MinMaxColor {
    Color min = Color::White;
    Color max = Color::White;

    static MinMaxColor Constant(const Color& color) { return {color, color}; }
};

/// What every new particle starts with, and how the system runs.
struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    MinMaxFloat startDelay = MinMaxFloat::Constant(0.0f);
    MinMaxFloat startLifetime = MinMaxFloat::Constant(5.0f);
    MinMaxFloat startSpeed = MinMaxFloat::Constant(5.0f);
    MinMaxFloat startSize = MinMaxFloat::Constant(1.0f);
    MinMaxColor startColor;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    /// Particles stay where they were emitted when the emitter moves.
    bool worldSpace = false;
};

/// A number of particles emitted at once at a time of the cycle, possibly repeated.
struct ParticleBurst {
    float time = 0.0f;
    int minCount = 30;
    int maxCount = 30;
    int cycles = 1;
    float interval = 0.01f;
    float probability = 1.0f;
};

/// How many particles are born: a steady rate and bursts.
struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType { Point, Sphere, Hemisphere, Cone, Box };

/// Where particles are born and which way they fly (+Z is the cone's axis).
struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    glm::vec3 boxSize{1.0f};
};

/// Tint and size over a particle's life (t from 0 at birth to 1 at death).
struct ParticleLifetimeModules {
    bool colorEnabled = false;
    Gradient color;
    bool sizeEnabled = false;
    AnimationCurve size;
};

/// One live particle, as the game reads and rewrites them.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::White;

    /// Age over life, 0 at birth.
    float NormalizedAge() const {
        return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

} // namespace engine
