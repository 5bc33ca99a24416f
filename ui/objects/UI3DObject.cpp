/*
 * Fits a 3D model into a box given in the holder's space, or shows it at a fixed scale and
 * position. Both paths adopt the model, make it the target and then measure its renderers in world
 * space; a model of zero size is dropped and null returned. Fit derives scale and position from
 * the measured bounds, while SetupInstance needs them only to detect a model with nothing to show.
 */
#include "ui/objects/UI3DObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/profile/IItemView.h"
#include "framework/utils/TransformTools.h"

namespace ui {

namespace {
/// How a box is written in files.
struct BoundsFields {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};

const auto kBoundsFields = engine::FieldRegistration<BoundsFields>("Bounds")
                               .Field("center", &BoundsFields::center)
                               .Field("size", &BoundsFields::size);
const auto kType = engine::TypeRegistration<UI3DObject>("UI3DObject")
                       .FullName("Modules.Core.Modules.Scripts.UI.Utils.UI3DObject")
                       .Base<ModelHolder>();
const auto kFields = engine::FieldRegistration<UI3DObject>("UI3DObject")
                         .Property<BoundsFields>("m_BorderBounds",
                                                 [](UI3DObject& holder, const BoundsFields& box) {
                                                     holder.m_BorderBounds =
                                                         engine::Bounds(box.center, box.size);
                                                 })
                         .Field("m_Position", &UI3DObject::m_Position);

/// The scale at which a model shows in a holder's slot.
constexpr float kInstanceScale = 300.0f;
} // namespace

engine::Bounds UI3DObject::GetSceneObjectBounds(const engine::GameObject& object) {
    // With no enabled renderer this zero-size box is the result, which DroppedInvisible tests for.
    engine::Bounds bounds(object.GetTransform().Position(), glm::vec3(0.0f));
    bool first = true;
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->Enabled()) {
            continue;
        }
        const engine::Bounds rendererBounds = renderer->WorldBounds();
        // The first box replaces the starting one instead of growing it, so the object's pivot
        // does not count. With the pivot at x = 0 and one renderer from 4 to 6, the result spans 4
        // to 6, not 0 to 6.
        if (first) {
            bounds = rendererBounds;
            first = false;
        } else {
            bounds.Encapsulate(rendererBounds);
        }
    }
    return bounds;
}

engine::Transform* UI3DObject::Setup(const engine::ObjectTemplate* modelTemplate) {
    if (modelTemplate == nullptr) {
        ClearModel();
        return TargetTransform();
    }
    return Fit(AdoptCopy(*modelTemplate));
}

engine::Transform* UI3DObject::Setup(engine::GameObject* model) {
    if (model == nullptr) {
        ClearModel();
        return TargetTransform();
    }
    Adopt(*model, true);
    return Fit(model);
}

engine::Transform* UI3DObject::Fit(engine::GameObject* model) {
    SetTarget(model);
    if (model == nullptr) {
        return nullptr;
    }
    // Measured only after SetTarget, because moving or turning the model changes its world bounds.
    m_NewObjectBounds = GetSceneObjectBounds(*model);
    if (DroppedInvisible(*model)) {
        return nullptr;
    }
    engine::Transform& target = model->GetTransform();
    const engine::Transform& holder = GetTransform();
    // The border goes to world space to be comparable with the renderer bounds. The size is
    // converted as a vector so that the holder's position is not added to it.
    const engine::Bounds border(holder.TransformPoint(m_BorderBounds.Center()),
                                holder.TransformVector(m_BorderBounds.Size()));
    const float scale = framework::TransformTools::Calculate3DObjectScale(m_NewObjectBounds, border);
    target.SetLocalScale(target.LocalScale() * scale);
    // Scaling about the holder moves the bounds centre too; shift it back onto the border's centre.
    const glm::vec3 origin = holder.Position();
    // Relies on SetTarget having put the model's pivot on the holder's origin. With origin and
    // border centre at x = 10, bounds centre at 13 and scale 2, scaling moves the centre to 16;
    // the shift is 0 - 2 * 3 = -6, which brings it back to 10.
    target.SetLocalPosition(holder.InverseTransformVector(border.Center() - origin -
                                                          scale * (m_NewObjectBounds.Center() - origin)));
    return &target;
}

engine::Transform* UI3DObject::SetupInstance(engine::GameObject* model,
                                             const framework::IItemView* itemView) {
    if (model == nullptr) {
        ClearModel();
        return TargetTransform();
    }
    Adopt(*model, false);
    model->GetTransform().SetLocalScale(glm::vec3(1.0f));
    SetTarget(model);
    m_NewObjectBounds = GetSceneObjectBounds(*model);
    if (DroppedInvisible(*model)) {
        engine::Log::Error("Not found any renderer on " + model->Name() + " - so just remove it");
        return nullptr;
    }
    engine::Transform& target = model->GetTransform();
    // Replaces the slot's angles that SetTarget has just applied, so it must follow that call.
    if (itemView != nullptr && itemView->NeedOverrideRotation()) {
        target.SetLocalEulerAngles(itemView->OverrideRotation());
    }
    target.SetLocalScale(glm::vec3(kInstanceScale));
    target.SetLocalPosition(m_Position);
    return &target;
}

bool UI3DObject::DroppedInvisible(engine::GameObject& model) {
    // All three sizes must be zero: a flat model of 2 by 3 by 0 is kept.
    if (m_NewObjectBounds.Size() != glm::vec3(0.0f)) {
        return false;
    }
    // The model is gone at the end of the frame: nothing may place it or hand it out any more.
    m_TargetTransform = nullptr;
    // Destruction is deferred, so deactivating hides the model for the rest of the frame.
    model.SetActive(false);
    engine::Object::Destroy(&model);
    return true;
}

} // namespace ui
