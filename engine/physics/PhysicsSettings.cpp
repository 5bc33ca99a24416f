/*
 * Registers the fields of the settings component and of its layer pairs under string names, then
 * copies their values into the running physics world. Apply goes one way, from the fields to the
 * world, and quietly does nothing while no engine is current. A field changed afterwards has no
 * effect until Apply runs again.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

const auto kType = TypeRegistration<PhysicsSettings>("PhysicsSettings").Base<Component>();
const auto kPairFields =
    FieldRegistration<LayerPair>("LayerPair").Field("a", &LayerPair::a).Field("b", &LayerPair::b);
const auto kFields = FieldRegistration<PhysicsSettings>()
                         .Field("gravity", &PhysicsSettings::m_gravity)
                         .Field("solverIterations", &PhysicsSettings::m_solverIterations)
                         .Field("killHeight", &PhysicsSettings::m_killHeight)
                         .Field("ignoreLayerCollisions", &PhysicsSettings::m_ignoreLayerCollisions);

} // namespace

void PhysicsSettings::Apply() const {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return;
    }
    PhysicsWorld& world = engine->System<PhysicsSystem>().World();
    world.SetGravity(m_gravity);
    world.SetSolverIterations(m_solverIterations);
    world.SetKillHeight(m_killHeight);
    for (const LayerPair& pair : m_ignoreLayerCollisions) {
        const int a = Layers::NameToLayer(pair.a);
        const int b = Layers::NameToLayer(pair.b);
        // A negative index means the name is unknown. When both names are, only the first is
        // logged; the remaining pairs still apply.
        if (a < 0 || b < 0) {
            Log::Error("PhysicsSettings on '" + Name() + "': no layer named '" + (a < 0 ? pair.a : pair.b) +
                       "'");
            continue;
        }
        // Apply only switches collisions off, so dropping a pair from the list does not restore it
        // in the world.
        world.IgnoreLayerCollision(a, b, true);
    }
}

} // namespace engine
