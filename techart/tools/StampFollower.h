#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/TextureRendererTest.h"

namespace techart {

/// Paints with a texture rig: every frame the rig stamps where the brush object stands (its world x and z).
class StampFollower : public engine::Behaviour {
protected:
    void LateUpdate() override;

private:
    engine::Handle<TextureRendererTest> rig;
    engine::Handle<engine::Transform> brush;

    static const engine::FieldRegistration<StampFollower> s_fields;
};

} // namespace techart
