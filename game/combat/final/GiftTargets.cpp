/*
 * Acts on a whole target at once by walking the controller's part list backwards and applying one
 * action to each live part. Start runs the set-up itself only on the UI layer; elsewhere nothing
 * here prepares the parts until a caller runs Init.
 */
#include "game/combat/final/GiftTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "game/combat/final/FinalTargetController.h"
#include "game/combat/final/FinalTargetPart.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<GiftTargets>("GiftTargets").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<GiftTargets>("GiftTargets")
                         .Field("m_finalTargetController", &GiftTargets::m_finalTargetController);

// A null controller makes the walk do nothing, and entries whose handle is empty are skipped, so
// an action can use its part unchecked.
template <typename Action>
void EachPartFromTheLast(FinalTargetController* controller, Action action) {
    if (controller == nullptr) {
        return;
    }
    const auto& parts = controller->FinalTargetParts();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (FinalTargetPart* part = it->Get()) {
            action(*part);
        }
    }
}

} // namespace

void GiftTargets::Start() {
    if (GetGameObject().Layer() == kUiLayer) {
        Init();
    }
}

void GiftTargets::Init() {
    EachPartFromTheLast(m_finalTargetController.Get(), [](FinalTargetPart& part) { part.Init(); });
}

void GiftTargets::DestroyAllTarget() {
    EachPartFromTheLast(m_finalTargetController.Get(), [](FinalTargetPart& part) {
        // Both steps run on one part before the walk moves on to the part in front of it.
        part.DestroyPart();
        part.PlayExplosion();
    });
}

} // namespace game
