/*
 * Runs the life of a set of particles on the CPU: emission, motion, ageing and death. Update and
 * Simulate both cut their time into short slices and hand each to Step, which first ages the live
 * particles and then, only while playing, emits through EmitBursts and Emit. The state decides
 * what a step does: Paused blocks Update altogether, while Stopped still lets particles move and
 * die. Random values come from one seeded generator that Restart resets, so adding or dropping a
 * draw changes what follows it for the same seed.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// Fast-forwards and long frames advance in steps no longer than this.
constexpr float kMaxStep = 1.0f / 30.0f;
// Multiplied by gravityModifier, whose default of 0 leaves particles weightless.
constexpr float kGravity = 9.81f;

} // namespace

// Equal bounds return without a draw, so a constant does not advance the generator.
float ParticleSimulation::Draw(const MinMaxFloat& value) {
    return value.min == value.max ? value.min : m_random.Range(value.min, value.max);
}

// Reseeding comes before the delay is drawn, so each restart gets the same delay and the same
// sequence after it. Live particles are kept; Simulate clears them itself.
void ParticleSimulation::Restart() {
    m_random.InitState(m_seed);
    m_time = 0.0f;
    m_rateCarry = 0.0f;
    m_cycleDone = false;
    m_delayLeft = Draw(main.startDelay);
}

// Only a stopped system restarts. A paused one keeps its time, remaining delay and rate carry and
// goes on from there.
void ParticleSimulation::Play() {
    if (m_state == State::Stopped) {
        Restart();
    }
    m_state = State::Playing;
}

void ParticleSimulation::Stop(bool clear) {
    m_state = State::Stopped;
    if (clear) {
        Clear();
    }
}

// A stopped system ignores this, so its last particles keep ageing.
void ParticleSimulation::Pause() {
    if (m_state == State::Playing) {
        m_state = State::Paused;
    }
}

void ParticleSimulation::Simulate(float t, bool restart) {
    if (restart) {
        Clear();
        Restart();
    }
    m_state = State::Playing;
    for (float left = std::max(0.0f, t); left > 0.0f; left -= kMaxStep) {
        Step(std::min(left, kMaxStep));
    }
    m_state = State::Paused;
}

// Stopped is let through on purpose, since Step must go on ageing particles that outlive the
// emission.
void ParticleSimulation::Update(float dt) {
    if (m_state == State::Paused || dt <= 0.0f) {
        return;
    }
    // A dt of 0.05 becomes one step of 0.0333 and one of about 0.0167.
    for (float left = dt; left > 0.0f; left -= kMaxStep) {
        Step(std::min(left, kMaxStep));
    }
}

void ParticleSimulation::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : emission.bursts) {
        const int cycles = std::max(1, burst.cycles);
        for (int c = 0; c < cycles; ++c) {
            // A burst with time 1, interval 0.5 and 3 cycles is due at 1.0, 1.5 and 2.0.
            const float at = burst.time + static_cast<float>(c) * burst.interval;
            // A start above 0 is excluded, so a burst exactly on the border of two steps belongs
            // to the earlier one. A start of 0 or less is included, or a burst at time 0 would be
            // missed.
            const bool inWindow = from <= 0.0f ? (at >= from && at <= to) : (at > from && at <= to);
            if (!inWindow) {
                continue;
            }
            // The chance is tested separately for each repetition, and a probability of 1 uses no
            // draw.
            if (burst.probability < 1.0f && m_random.Value() > burst.probability) {
                continue;
            }
            Emit(burst.minCount == burst.maxCount ? burst.minCount
                                                  : m_random.Range(burst.minCount, burst.maxCount + 1));
        }
    }
}

void ParticleSimulation::Step(float dt) {
    // Age and move what lives.
    const glm::vec3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= dt;
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // The dead go before emission, which frees their room under maxParticles for this step's
    // births.
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (m_state != State::Playing || m_cycleDone) {
        return;
    }
    // The delay uses up whole steps: the one in which it runs out emits nothing, and cycle time
    // starts with the next.
    if (m_delayLeft > 0.0f) {
        m_delayLeft -= dt;
        return;
    }
    const float from = m_time;
    float to = m_time + dt;
    if (emission.enabled) {
        EmitBursts(from, std::min(to, main.duration));
        // Fractions carry over between steps. At rate 50 and a step of 1/30, 1.667 are due: 1 is
        // emitted and 0.667 kept, so the next step has 2.333 and emits 2.
        m_rateCarry += emission.rateOverTime * (std::min(to, main.duration) - from);
        const int steady = static_cast<int>(m_rateCarry);
        m_rateCarry -= static_cast<float>(steady);
        Emit(steady);
    }
    if (to >= main.duration) {
        // A duration of 0 ends like a one-shot, which also keeps fmod from dividing by zero.
        if (main.loop && main.duration > 0.0f) {
            to = std::fmod(to, main.duration);
            if (emission.enabled) {
                EmitBursts(-1.0f, to); // the new cycle's bursts up to where this step ends
            }
        } else {
            m_cycleDone = true;
            m_state = State::Stopped;
        }
    }
    m_time = to;
}

void ParticleSimulation::Emit(int count) {
    // The cap may have been lowered below the live count, hence the floor of 0. Births beyond the
    // room are dropped, not postponed.
    const int room = std::max(0, main.maxParticles - ParticleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle particle;
        glm::vec3 direction(0.0f, 0.0f, 1.0f);
        if (shape.enabled) {
            switch (shape.type) {
            case ParticleShapeType::Point:
                break;
            case ParticleShapeType::Sphere:
                direction = m_random.OnUnitSphere();
                particle.position = direction * shape.radius * m_random.Value();
                break;
            case ParticleShapeType::Hemisphere:
                direction = m_random.OnUnitSphere();
                // Folds the lower half up, so particles leave towards +Z.
                direction.z = std::abs(direction.z);
                particle.position = direction * shape.radius * m_random.Value();
                break;
            case ParticleShapeType::Cone: {
                const glm::vec2 disc = m_random.InsideUnitCircle();
                const float spread = std::tan(shape.angle * kDeg2Rad);
                particle.position = glm::vec3(disc * shape.radius, 0.0f);
                // The same disc point sets place and tilt: the centre flies straight along +Z and
                // the rim leans out by the full angle. At 25 degrees the rim's sideways part is
                // tan 25 = 0.466 against 1 forward.
                direction = glm::normalize(glm::vec3(disc * spread, 1.0f));
                break;
            }
            case ParticleShapeType::Box:
                particle.position = glm::vec3(m_random.Range(-0.5f, 0.5f), m_random.Range(-0.5f, 0.5f),
                                              m_random.Range(-0.5f, 0.5f)) *
                                    shape.boxSize;
                break;
            }
        }
        if (main.worldSpace) {
            // Born where the emitter is now, then left behind as it moves.
            particle.position = glm::vec3(m_emitterToWorld * glm::vec4(particle.position, 1.0f));
            // With w = 0 the direction turns but is not translated. Normalizing it again keeps the
            // emitter's scale out of the speed, and a scale near zero leaves the direction
            // unturned.
            const glm::vec3 turned(m_emitterToWorld * glm::vec4(direction, 0.0f));
            if (glm::dot(turned, turned) > 1e-12f) {
                direction = glm::normalize(turned);
            }
        }
        particle.velocity = direction * Draw(main.startSpeed);
        // The floor keeps startLifetime above 0, so NormalizedAge can divide by it and starts at
        // 0.
        particle.startLifetime = particle.remainingLifetime = std::max(1e-4f, Draw(main.startLifetime));
        particle.startSize = Draw(main.startSize);
        particle.startColor =
            Color::Lerp(main.startColor.min, main.startColor.max,
                        main.startColor.min == main.startColor.max ? 0.0f : m_random.Value());
        m_particles.push_back(particle);
    }
}

// The caller sizes out beforehand: an empty vector receives nothing, and elements past the
// returned count keep their old values.
int ParticleSimulation::GetParticles(std::vector<Particle>& out) const {
    const std::size_t count = std::min(out.size(), m_particles.size());
    std::copy_n(m_particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

// Particles are matched by index, so a set read with GetParticles should be written back before
// the next step, which may erase some and shift the rest. This cannot add particles, and a
// negative count writes none.
void ParticleSimulation::SetParticles(const std::vector<Particle>& particles, int count) {
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(0, count)), particles.size(), m_particles.size()});
    std::copy_n(particles.begin(), n, m_particles.begin());
}

// Computed on request from the particle's age; the stored startColor never changes, so the tint
// does not build up.
Color ParticleSimulation::CurrentColor(const Particle& particle) const {
    return lifetime.colorEnabled ? particle.startColor * lifetime.color.Evaluate(particle.NormalizedAge())
                                 : particle.startColor;
}

float ParticleSimulation::CurrentSize(const Particle& particle) const {
    return lifetime.sizeEnabled ? particle.startSize * lifetime.size.Evaluate(particle.NormalizedAge())
                                : particle.startSize;
}

} // namespace engine
