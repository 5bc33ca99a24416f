/*
 * Places a model in a UI slot, whether it comes as a template, an existing object or an item's
 * instance. The base class empties the holder and parents the model; Place then makes it the
 * target and multiplies its local scale. SetupUIFinalTargets stands apart: it changes only the
 * object it is given and that object's hierarchy, never the slot's own target.
 */
#include "ui/objects/CustomUI3DObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "framework/utils/Layers.h"
#include "ui/objects/SettingUITargetReference.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<CustomUI3DObject>("CustomUI3DObject")
                       .FullName("UI.CustomUI3DObject")
                       .Base<ModelHolder>();

/// The layer the UI camera draws.
constexpr int kUiLayer = 5;
} // namespace

engine::Transform* CustomUI3DObject::Setup(const engine::ObjectTemplate* modelTemplate) {
    if (modelTemplate == nullptr) {
        ClearModel();
        return TargetTransform();
    }
    return Place(AdoptCopy(*modelTemplate), kModelScale);
}

engine::Transform* CustomUI3DObject::Setup(engine::GameObject* model) {
    if (model == nullptr) {
        ClearModel();
        return TargetTransform();
    }
    // The placement kept here does not last: SetTarget, called by Place, overwrites position and
    // angles.
    Adopt(*model, true);
    return Place(model, kModelScale);
}

engine::Transform* CustomUI3DObject::SetupInstance(engine::GameObject* model, const framework::IItemView*) {
    if (model == nullptr) {
        ClearModel();
        return TargetTransform();
    }
    Adopt(*model, false);
    // Discards any scale left from earlier use, so the factor of 1 below gives exactly 1.
    model->GetTransform().SetLocalScale(glm::vec3(1.0f));
    return Place(model, 1.0f);
}

engine::Transform* CustomUI3DObject::Place(engine::GameObject* model, float scaleFactor) {
    // Runs before the null check so that a failed copy also drops the previous target.
    SetTarget(model);
    if (model == nullptr) {
        return nullptr;
    }
    // The factor applies to the current scale: 2 becomes 1.4 with kModelScale.
    model->GetTransform().SetLocalScale(model->GetTransform().LocalScale() * scaleFactor);
    return &model->GetTransform();
}

void CustomUI3DObject::SetupUIFinalTargets(const SettingUITargetReference& setting, engine::GameObject* obj) {
    if (obj == nullptr) {
        engine::Log::Error("ERROR: CustomUI3DObject: SetupUIFinalTargets: obj is NULL!");
        return;
    }
    engine::Transform& model = obj->GetTransform();
    model.SetLocalPosition(setting.Posiiton);
    model.SetEulerAngles(setting.Rotation);
    // Without a parent, position and rotation stay applied; only layer and scale are skipped.
    engine::Transform* parent = model.Parent();
    if (parent == nullptr) {
        engine::Log::Error("ERROR: CustomUI3DObject: SetupUIFinalTargets: " + obj->Name() +
                           " has no parent!");
        return;
    }
    framework::Layers::SetLayerOnAll(parent->GetGameObject(), kUiLayer);
    parent->SetLocalScale(glm::vec3(setting.ScaleFactor));
}

} // namespace ui
