/*
 * Makes the scene test types known to the engine by name, so that JSON can create them and fill
 * their fields. The registrations are namespace-scope constants whose initialisers do the work,
 * with no call needed from the tests. The journal that the Probe lifecycle methods write to also
 * lives here, as does the Awake that reports on a Probe's peer.
 */
#include "tests/engine/scene/SceneTestTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"

namespace scenetest {
namespace {

using engine::FieldRegistration;
using engine::TypeRegistration;

// The string is what files give as "type", so it has to match the JSON in the tests.
const auto probeType = TypeRegistration<Probe>("Probe").Base<engine::Behaviour>();
const auto probeFields =
    FieldRegistration<Probe>().Field("m_label", &Probe::m_label).Field("m_peer", &Probe::m_peer);

const auto frameType = TypeRegistration<Frame>("Frame").Base<engine::Transform>();
const auto frameFields =
    FieldRegistration<Frame>().Field("m_margin", &Frame::m_margin).Field("m_sibling", &Frame::m_sibling);

// Pairs names with values explicitly; Angry is 3, so its position in the list would not give its
// value.
const auto moods = engine::EnumRegistration<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
// Stats is a plain record and not a component, so it has no TypeRegistration and passes its name
// here. Initialisers in one file run from top to bottom, so Mood and Stats are registered before
// Kitchen, which has fields of both.
const auto statsFields = FieldRegistration<Stats>("Stats")
                             .Field("m_count", &Stats::m_count)
                             .Field("m_weight", &Stats::m_weight)
                             .Field("m_rolls", &Stats::m_rolls)
                             .Field("m_switches", &Stats::m_switches);

const auto kitchenType = TypeRegistration<Kitchen>("Kitchen").Base<engine::Behaviour>();
const auto kitchenFields = FieldRegistration<Kitchen>()
                               .Field("m_flag", &Kitchen::m_flag)
                               .Field("m_count", &Kitchen::m_count)
                               .Field("m_speed", &Kitchen::m_speed)
                               .Field("m_title", &Kitchen::m_title)
                               .Field("m_mood", &Kitchen::m_mood)
                               .Field("m_v2", &Kitchen::m_v2)
                               .Field("m_v3", &Kitchen::m_v3)
                               .Field("m_v4", &Kitchen::m_v4)
                               .Field("m_turn", &Kitchen::m_turn)
                               .Field("m_tint", &Kitchen::m_tint)
                               .Field("m_names", &Kitchen::m_names)
                               .Field("m_points", &Kitchen::m_points)
                               .Field("m_stats", &Kitchen::m_stats)
                               .Field("m_statsList", &Kitchen::m_statsList)
                               .Field("m_object", &Kitchen::m_object)
                               .Field("m_transform", &Kitchen::m_transform)
                               .Field("m_probe", &Kitchen::m_probe)
                               .Field("m_asset", &Kitchen::m_asset)
                               .Field("m_curve", &Kitchen::m_curve)
                               .Field("m_gradient", &Kitchen::m_gradient);

// Lists just its own field; those of Kitchen are reached through the base named here.
const auto bigKitchenType = TypeRegistration<BigKitchen>("BigKitchen").Base<Kitchen>();
const auto bigKitchenFields = FieldRegistration<BigKitchen>().Field("m_ovens", &BigKitchen::m_ovens);

} // namespace

testsupport::Journal& Journal() {
    // Created on first use and then shared by every caller. It keeps its lines from one test to
    // the next, which is why fixtures empty it when they start.
    static testsupport::Journal journal;
    return journal;
}

void Probe::Awake() {
    // The handle is tested first, so an unset peer is never followed.
    const bool peerFilled = m_peer && !m_peer->m_label.empty();
    // With label A this writes "A.Awake" without a peer, "A.Awake(peer B)" when the peer's label B
    // is already filled, and "A.Awake(peer empty)" when it is not.
    Journal().Add(m_label + ".Awake" +
                  (m_peer ? (peerFilled ? "(peer " + m_peer->m_label + ")" : "(peer empty)") : ""));
}

} // namespace scenetest
