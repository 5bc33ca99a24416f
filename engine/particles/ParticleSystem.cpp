/*
 * Connects the particle simulation to game objects: it registers the component and its modules by
 * name, forwards playback calls and ties ticking to the enabled state. A playback call collects
 * its targets with Targets and acts on each one's own simulation. OnEnable adds the component to
 * the ParticleSystemRunner, whose update calls Tick, and OnDisable takes it off again. The
 * transform is copied into the simulation before time advances, because world-space particles are
 * placed with that matrix at birth.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystemRunner.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Namespace-scope constants like this one do their registering in their constructors, during
// static initialization.
const auto particleSystemType =
    TypeRegistration<ParticleSystem>("ParticleSystem").FullName("Engine.ParticleSystem").Base<Behaviour>();

// A new shape needs a name here as well as its own case in ParticleSimulation::Emit, where a value
// without one would leave particles at the origin flying along +Z.
const auto shapeTypeNames =
    EnumRegistration<ParticleShapeType>({{"Point", ParticleShapeType::Point},
                                         {"Sphere", ParticleShapeType::Sphere},
                                         {"Hemisphere", ParticleShapeType::Hemisphere},
                                         {"Cone", ParticleShapeType::Cone},
                                         {"Box", ParticleShapeType::Box}});

// A constant is simply min equal to max, so both have to be set to get one.
const auto minMaxFloatFields = FieldRegistration<MinMaxFloat>("MinMaxFloat")
                                   .Field("min", &MinMaxFloat::min)
                                   .Field("max", &MinMaxFloat::max);
const auto minMaxColorFields = FieldRegistration<MinMaxColor>("MinMaxColor")
                                   .Field("min", &MinMaxColor::min)
                                   .Field("max", &MinMaxColor::max);

// startDelay is read only when the simulation restarts, so a change during play waits for the next
// start. The other start values apply to particles born afterwards, while gravityModifier acts on
// live ones from the next step.
const auto mainFields = FieldRegistration<ParticleMainModule>("ParticleMainModule")
                            .Field("duration", &ParticleMainModule::duration)
                            .Field("loop", &ParticleMainModule::loop)
                            .Field("startDelay", &ParticleMainModule::startDelay)
                            .Field("startLifetime", &ParticleMainModule::startLifetime)
                            .Field("startSpeed", &ParticleMainModule::startSpeed)
                            .Field("startSize", &ParticleMainModule::startSize)
                            .Field("startColor", &ParticleMainModule::startColor)
                            .Field("gravityModifier", &ParticleMainModule::gravityModifier)
                            .Field("maxParticles", &ParticleMainModule::maxParticles)
                            .Field("playOnAwake", &ParticleMainModule::playOnAwake)
                            .Field("worldSpace", &ParticleMainModule::worldSpace);

// Counts are per repetition: 30 particles with 3 cycles can give 90 in all. A cycles value below 1
// counts as 1.
const auto burstFields = FieldRegistration<ParticleBurst>("ParticleBurst")
                             .Field("time", &ParticleBurst::time)
                             .Field("minCount", &ParticleBurst::minCount)
                             .Field("maxCount", &ParticleBurst::maxCount)
                             .Field("cycles", &ParticleBurst::cycles)
                             .Field("interval", &ParticleBurst::interval)
                             .Field("probability", &ParticleBurst::probability);

// Turning enabled off silences both the rate and the bursts, but the cycle's time still runs on.
const auto emissionFields = FieldRegistration<ParticleEmissionModule>("ParticleEmissionModule")
                                .Field("enabled", &ParticleEmissionModule::enabled)
                                .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
                                .Field("bursts", &ParticleEmissionModule::bursts);

// Which fields matter depends on type: radius serves Sphere, Hemisphere and Cone, angle (in
// degrees) only Cone, and boxSize only Box. With enabled off, particles start at the emitter's
// origin and fly along +Z.
const auto shapeFields = FieldRegistration<ParticleShapeModule>("ParticleShapeModule")
                             .Field("enabled", &ParticleShapeModule::enabled)
                             .Field("type", &ParticleShapeModule::type)
                             .Field("radius", &ParticleShapeModule::radius)
                             .Field("angle", &ParticleShapeModule::angle)
                             .Field("boxSize", &ParticleShapeModule::boxSize);

// The gradient and the curve have no effect until their own flag is set.
const auto lifetimeFields = FieldRegistration<ParticleLifetimeModules>("ParticleLifetimeModules")
                                .Field("colorEnabled", &ParticleLifetimeModules::colorEnabled)
                                .Field("color", &ParticleLifetimeModules::color)
                                .Field("sizeEnabled", &ParticleLifetimeModules::sizeEnabled)
                                .Field("size", &ParticleLifetimeModules::size);

// The modules live inside the private simulation, so they are set through the accessors and not by
// member pointer. Each assignment replaces the whole module; a new emission, for instance, also
// replaces the list of bursts.
const auto particleSystemFields =
    FieldRegistration<ParticleSystem>()
        .Property<ParticleMainModule>(
            "main", [](ParticleSystem& system, const ParticleMainModule& v) { system.Main() = v; })
        .Property<ParticleEmissionModule>(
            "emission",
            [](ParticleSystem& system, const ParticleEmissionModule& v) { system.Emission() = v; })
        .Property<ParticleShapeModule>(
            "shape", [](ParticleSystem& system, const ParticleShapeModule& v) { system.Shape() = v; })
        .Property<ParticleLifetimeModules>(
            "lifetime",
            [](ParticleSystem& system, const ParticleLifetimeModules& v) { system.Lifetime() = v; })
        .Property<bool>("useUnscaledTime",
                        [](ParticleSystem& system, const bool& v) { system.SetUseUnscaledTime(v); });

} // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) const {
    // The cast lets the const IsAlive share this list with the calls that change their targets.
    std::vector<ParticleSystem*> targets{const_cast<ParticleSystem*>(this)};
    if (withChildren) {
        for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
            // This system is already first in the list. Skipping it here prevents acting on it
            // twice, which would make Simulate without restart advance it by 2t.
            if (child != this) {
                targets.push_back(child);
            }
        }
    }
    return targets;
}

// The simulation keeps a copy of the matrix, so this has to run again whenever the object may have
// moved.
void ParticleSystem::FollowTransform() {
    m_simulation.SetEmitterToWorld(GetTransform().LocalToWorldMatrix());
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* target : Targets(withChildren)) {
        // Each target uses its own transform, so a child emits from its own place and not from the
        // parent's.
        target->FollowTransform();
        target->m_simulation.Play();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* target : Targets(withChildren)) {
        target->m_simulation.Stop(behavior == ParticleStopBehavior::StopEmittingAndClear);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* target : Targets(withChildren)) {
        target->m_simulation.Pause();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* target : Targets(withChildren)) {
        target->m_simulation.Clear();
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* target : Targets(withChildren)) {
        // The matrix is taken once for the whole fast-forward, so all world-space particles born
        // in it come from the emitter's present place.
        target->FollowTransform();
        target->m_simulation.Simulate(t, restart);
    }
}

// An effect whose own particles are gone still counts as alive while one child is playing or holds
// a particle, which suits a check before removing the whole object.
bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto targets = Targets(withChildren);
    return std::any_of(targets.begin(), targets.end(),
                       [](const ParticleSystem* target) { return target->m_simulation.IsAlive(); });
}

// The type is written engine::Time because the member function Time() hides the plain name inside
// this class. Following the transform comes first, so this frame's births use the current
// position.
void ParticleSystem::Tick(const engine::Time& time) {
    FollowTransform();
    m_simulation.Update(m_useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::OnEnable() {
    // Without a current engine the component is not registered and gets no ticks from a runner,
    // though Play and Simulate can still be called on it.
    if (Engine* engine = Engine::Current()) {
        m_runner = &engine->System<ParticleSystemRunner>();
        m_runner->Add(*this);
    }
    // This is checked at every enable, not just the first: a paused system resumes and a stopped
    // one starts a new cycle. Children are left out because each runs its own OnEnable.
    if (m_simulation.main.playOnAwake && !m_simulation.IsPlaying()) {
        Play(false);
    }
}

// The simulation is not stopped, only no longer ticked, so its state and particles wait unchanged
// for the next enable. Clearing the pointer makes a repeated call harmless.
void ParticleSystem::OnDisable() {
    if (m_runner != nullptr) {
        m_runner->Remove(*this);
        m_runner = nullptr;
    }
}

} // namespace engine
