#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/eyes/BaseEyesMovement.h"
#include "techart/eyes/EyesHandler.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// Test rig for eye movement: "Start" aims the movement at the target and starts it, "Stop" stops it.
class EyesMovementTest : public ExtendedBehaviour {
public:
    EyesMovementTest();

protected:
    void Awake() override;

private:
    engine::Handle<EyesHandler> handler;
    engine::Handle<BaseEyesMovement> movement;
    engine::Handle<engine::Transform> target;

    static const engine::FieldRegistration<EyesMovementTest> s_fields;
};

} // namespace techart
