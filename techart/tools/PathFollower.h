#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/bezier/BezierData.h"
#include "techart/bezier/BezierMovementController.h"

namespace techart {

/// Carries its object along a path at a speed (world units a second) with a side offset, starting
/// over at the path's start when it reaches the end, if it loops, and when the path is edited.
class PathFollower : public engine::Behaviour {
public:
    float Progress() const { return controller ? controller->Progress() : 0.0f; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Restart();

    engine::Handle<BezierData> path;
    float speed = 1.0f;
    float step = 0.002f;
    glm::vec3 offset{0.0f};
    bool loop = true;
    std::unique_ptr<BezierMovementController> controller;
    engine::EventHandlerId subscription = 0;

    static const engine::FieldRegistration<PathFollower> s_fields;
};

} // namespace techart
