#pragma once

#include "ui/objects/ModelHolder.h"

namespace framework {
class IItemView;
}

namespace ui {

struct SettingUITargetReference;

/// The game's UI slot for a 3D model: the model shows at 0.7 of its own scale, and final targets are
/// placed by the final-targets configuration's UI setting.
class CustomUI3DObject : public ModelHolder {
public:
    /// What the model's own scale is multiplied by in the slot.
    static constexpr float kModelScale = 0.7f;

    /// A new copy of the template under the holder; the current target without a template.
    engine::Transform* Setup(const engine::ObjectTemplate* modelTemplate);
    /// The model itself, moved under the holder.
    engine::Transform* Setup(engine::GameObject* model);
    /// The model under the holder at its own size; the item view is not used.
    engine::Transform* SetupInstance(engine::GameObject* model, const framework::IItemView* itemView);
    /// Places a final target's model: its local position and world rotation from the setting, the
    /// model's parent and everything below on the UI layer, the parent scaled by the setting.
    void SetupUIFinalTargets(const SettingUITargetReference& setting, engine::GameObject* obj);

private:
    /// Makes the model the target at its local scale times the factor.
    engine::Transform* Place(engine::GameObject* model, float scaleFactor);
};

} // namespace ui
