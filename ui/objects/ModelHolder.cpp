/*
 * Keeps one model at a time under a holder. Derived slots first call AdoptCopy or Adopt, which
 * empty the holder before the new model arrives, then SetTarget, which remembers the model through
 * a handle and resets its local position and angles. Scale is left to the derived slots.
 */
#include "ui/objects/ModelHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/utils/TransformTools.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<ModelHolder>("ModelHolder").Base<engine::Behaviour>();
const auto kFields =
    engine::FieldRegistration<ModelHolder>("ModelHolder").Field("m_EulerAngles", &ModelHolder::m_EulerAngles);
} // namespace

void ModelHolder::Awake() {
    m_CachedTransform = &GetTransform();
}

void ModelHolder::ClearModel() {
    framework::TransformTools::RemoveAllChildren(GetTransform());
}

engine::GameObject* ModelHolder::AdoptCopy(const engine::ObjectTemplate& modelTemplate) {
    ClearModel();
    return modelTemplate.Instantiate(&GetTransform(), false);
}

void ModelHolder::Adopt(engine::GameObject& model, bool worldPositionStays) {
    if (model.GetTransform().Parent() == &GetTransform()) {
        // Clearing must not destroy the very model that is set up again.
        model.GetTransform().SetParent(nullptr, true);
    }
    // Must come before parenting, or the new model would be removed along with the old children.
    ClearModel();
    model.GetTransform().SetParent(&GetTransform(), worldPositionStays);
}

void ModelHolder::SetTarget(engine::GameObject* model) {
    // A null model drops the old target, so TargetTransform gives null afterwards.
    m_TargetTransform = model != nullptr ? &model->GetTransform() : nullptr;
    m_LastEulerAngles = m_EulerAngles;
    if (model != nullptr) {
        model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        model->GetTransform().SetLocalEulerAngles(m_EulerAngles);
    }
}

} // namespace ui
