#pragma once

#include "engine/math/Bounds.h"
#include "ui/objects/ModelHolder.h"

namespace framework {
class IItemView;
}

namespace ui {

/// A UI slot that holds one 3D model and fits it into its border box by the model's renderer bounds.
class UI3DObject : public ModelHolder {
public:
    /// A new copy of the template, fitted into the border; the current target without a template. A copy
    /// without visible meshes is destroyed and null is returned.
    engine::Transform* Setup(const engine::ObjectTemplate* modelTemplate);
    /// The model itself, moved under the holder and fitted into the border; as above otherwise.
    engine::Transform* Setup(engine::GameObject* model);
    /// The model at 300 times its own size at m_Position, turned as the item view asks; a model without
    /// visible meshes is destroyed and null is returned.
    engine::Transform* SetupInstance(engine::GameObject* model, const framework::IItemView* itemView);

    /// The box a model must fit in, in the holder's local space.
    engine::Bounds m_BorderBounds;
    glm::vec3 m_Position{0.0f};

    /// The world bounds of the last model.
    const engine::Bounds& NewObjectBounds() const { return m_NewObjectBounds; }

    /// The world bounds of the active mesh renderers at and below the object (zero size without any).
    static engine::Bounds GetSceneObjectBounds(const engine::GameObject& object);

private:
    /// Fits the adopted model into the border; null when it had nothing to show.
    engine::Transform* Fit(engine::GameObject* model);
    /// True, after clearing the target and destroying the model, when the model shows nothing.
    bool DroppedInvisible(engine::GameObject& model);

    engine::Bounds m_NewObjectBounds;
};

} // namespace ui
