/*
 * Registers path-editing commands in the constructor, each working on the path handle and doing
 * nothing while that is empty. The point list holds an anchor at every third index (0, 3, 6), with
 * the handles between them.
 */
#include "techart/tools/PathEditDemo.h"

#include "engine/core/TypeRegistry.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<PathEditDemo>("PathEditDemo").Base<ExtendedBehaviour>();

const engine::FieldRegistration<PathEditDemo> PathEditDemo::s_fields =
    engine::FieldRegistration<PathEditDemo>().Field("path", &PathEditDemo::path);

PathEditDemo::PathEditDemo() {
    AddMenuCommand("Add anchor", [this] {
        if (path) {
            // Takes the point halfway along segment 0 (t = 0.5) in world space.
            path->AddControlPoint(0, path->BezierTransform().GetWorldPosition(0, 0.5f));
        }
    });
    AddMenuCommand("Drag anchor", [this] {
        // Index 3 is the second anchor, so at least four points must exist.
        if (path && path->Points().size() > 3) {
            path->BezierTransform().SetControlPosition(3, path->Points()[3] + glm::vec3(1.0f, 0.0f, 0.0f));
            // Tells the path's subscribers about the edit.
            path->PushChanges();
        }
    });
    AddMenuCommand("Smooth", [this] {
        // Smoothing an end rebuilds the anchor next to it, which needs a third anchor.
        if (path && path->Points().size() >= 7) {
            // With 7 points this visits anchors 0, 3 and 6.
            for (int anchor = 0; anchor < static_cast<int>(path->Points().size()); anchor += 3) {
                path->Butify(anchor);
            }
        }
    });
    AddMenuCommand("Remove anchor", [this] {
        if (path) {
            path->RemoveControlPoint(3);
        }
    });
    AddMenuCommand("Reset", [this] {
        if (path) {
            path->Reset();
            path->PushChanges();
        }
    });
}

} // namespace techart
