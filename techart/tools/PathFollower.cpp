/*
 * Moves an object along a path through a movement controller. Restart places the object at the
 * path's start and makes a new controller; it runs at Start, on each path change and when a loop
 * ends. Update then advances the controller by the frame's distance.
 */
#include "techart/tools/PathFollower.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<PathFollower>("PathFollower").Base<engine::Behaviour>();

const engine::FieldRegistration<PathFollower> PathFollower::s_fields =
    engine::FieldRegistration<PathFollower>()
        .Field("path", &PathFollower::path)
        .Field("speed", &PathFollower::speed)
        .Field("step", &PathFollower::step)
        .Field("offset", &PathFollower::offset)
        .Field("loop", &PathFollower::loop);

void PathFollower::Start() {
    if (BezierData* route = path.Get()) {
        subscription = route->SubscribeOnChanges([this] { Restart(); });
    }
    Restart();
}

void PathFollower::OnDestroy() {
    if (BezierData* route = path.Get()) {
        route->UnsubscribeOnChanges(subscription);
    }
}

void PathFollower::Restart() {
    if (BezierData* route = path.Get()) {
        GetTransform().SetPosition(route->GetTransform().TransformPoint(route->Start()));
        controller = std::make_unique<BezierMovementController>(*route, GetTransform(), offset);
    }
}

void PathFollower::Update() {
    // Stays null when no path was set at Start.
    if (!controller) {
        return;
    }
    if (loop && controller->Progress() >= 1.0f) {
        // This frame is spent on the jump back, and movement resumes with the next Update.
        Restart();
        return;
    }
    // Forward is local z here: speed 2 with a frame of 0.02 s asks for 0.04 units.
    controller->Move({0.0f, 0.0f, speed * engine::Engine::Current()->GetTime().DeltaTime()}, step);
}

} // namespace techart
