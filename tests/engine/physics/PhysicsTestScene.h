/*
 * Provides what tests of the bare physics world share: a listener that records reports, a floor, a
 * ball and a stepping loop. The world calls the listener, which turns both collision and trigger
 * reports into one Report type that tests can filter by kind and receiver. The free functions are
 * inline so that several test sources can include them.
 */
#pragma once

#include "engine/physics/PhysicsWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

/// One report as a test sees it.
struct Report {
    // The callback's name without "On", such as "TriggerExit". Tests compare it as text, so a
    // misspelt kind simply finds nothing.
    std::string kind;
    // The collider this report was delivered to; the other side of the pair gets a separate report
    // with the two swapped.
    engine::ColliderId self;
    engine::ColliderId other;
    std::vector<engine::ContactPointRecord> contacts;
    glm::vec3 relativeVelocity{0.0f};
};

/// Keeps every report in the order it arrived; `onReport` may act on the world mid-delivery.
class RecordingListener : public engine::ContactListener {
public:
    // The argument's type selects the Record overload, so the six callbacks differ only in the
    // kind they pass.
    void OnCollisionEnter(const engine::CollisionReport& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const engine::CollisionReport& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const engine::CollisionReport& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter(const engine::TriggerReport& t) override { Record("TriggerEnter", t); }
    void OnTriggerStay(const engine::TriggerReport& t) override { Record("TriggerStay", t); }
    void OnTriggerExit(const engine::TriggerReport& t) override { Record("TriggerExit", t); }

    /// Reports of one kind received by a collider.
    std::vector<Report> Of(const std::string& kind, engine::ColliderId self) const {
        // Returns copies in order of arrival, which remain usable after `reports` has been
        // cleared.
        std::vector<Report> found;
        for (const Report& report : reports) {
            if (report.kind == kind && report.self == self) {
                found.push_back(report);
            }
        }
        return found;
    }

    // Public so that tests can clear it between phases and count only what follows.
    std::vector<Report> reports;
    std::function<void(const Report&)> onReport;

private:
    void Record(const char* kind, const engine::CollisionReport& c) {
        // Added before the handler is called, so the report is kept whatever the handler does to
        // the world.
        reports.push_back({kind, c.collider, c.otherCollider, c.contacts, c.relativeVelocity});
        if (onReport) {
            onReport(reports.back());
        }
    }
    void Record(const char* kind, const engine::TriggerReport& t) {
        // A trigger report brings no points or velocity, so these stay empty and zero.
        reports.push_back({kind, t.collider, t.otherCollider, {}, {}});
        if (onReport) {
            onReport(reports.back());
        }
    }
};

/// A static floor whose top face is y = 0.
inline engine::ColliderId AddFloor(engine::PhysicsWorld& world, int layer = 0) {
    // No body is set, which makes the collider static. It is 1 m high and centred half a metre
    // down, and it extends 20 m from the origin along x and z.
    engine::ColliderSettings floor;
    floor.shape = engine::ColliderShape::Box({40.0f, 1.0f, 40.0f});
    floor.position = {0.0f, -0.5f, 0.0f};
    floor.layer = layer;
    return world.CreateCollider(floor);
}

/// A body with one sphere collider; returns the collider, the body through `body`.
inline engine::ColliderId AddBall(engine::PhysicsWorld& world, glm::vec3 position,
                                  engine::BodyId* body = nullptr, engine::BodySettings settings = {},
                                  float radius = 0.5f, bool isTrigger = false, int layer = 0) {
    // The argument wins over any position already in `settings`.
    settings.position = position;
    // The body comes first because the collider needs its id to attach to it.
    const engine::BodyId id = world.CreateBody(settings);
    if (body) {
        *body = id;
    }
    engine::ColliderSettings collider;
    collider.shape = engine::ColliderShape::Sphere(radius);
    collider.body = id;
    collider.isTrigger = isTrigger;
    collider.layer = layer;
    return world.CreateCollider(collider);
}

// Advances steps times dt seconds, so 100 steps at the default make two simulated seconds.
inline void StepFor(engine::PhysicsWorld& world, int steps, float dt = 0.02f) {
    for (int i = 0; i < steps; ++i) {
        world.Step(dt);
    }
}

} // namespace physics_test
