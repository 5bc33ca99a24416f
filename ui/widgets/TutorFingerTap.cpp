/*
 * Places a finger in the world and plays its animations by sending named triggers to an optional
 * animator. Without one, Show still moves the object and the triggers are skipped.
 */
#include "ui/widgets/TutorFingerTap.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<TutorFingerTap>("TutorFingerTap").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<TutorFingerTap>("TutorFingerTap")
                         .Field("m_animator", &TutorFingerTap::m_animator);
} // namespace

void TutorFingerTap::Show(const glm::vec3& worldPosition) {
    // Moved before the trigger, so the show animation starts at the new place.
    GetTransform().SetPosition(worldPosition);
    SetTrigger("show");
}

void TutorFingerTap::Hide() {
    SetTrigger("hide");
}

void TutorFingerTap::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetTrigger(trigger);
    }
}

} // namespace ui
