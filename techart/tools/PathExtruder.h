#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/bezier/BezierData.h"
#include "techart/mesh/ProfileData.h"

namespace techart {

/// Sweeps a profile along a path into a capped tube in the object's mesh filter (added when missing),
/// one ring per walking step of every segment, sized by the path's scales; rebuilt whenever the path
/// changes. Texture v runs along the tube in world units.
class PathExtruder : public engine::Behaviour {
public:
    void Build();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<BezierData> path;
    ProfileData profile;
    float step = 0.05f;
    engine::EventHandlerId subscription = 0;

    static const engine::FieldRegistration<PathExtruder> s_fields;
};

} // namespace techart
