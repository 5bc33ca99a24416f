#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// A ring of flame quads for a flame material: every quad is left at the origin, scaled by size, with
/// its place on the ring (pivot, 1) in texture set 1, so the material can stand each quad there.
/// Generated when the component wakes and on Generate; the object's own mesh filter and renderer are
/// picked up when none are set.
class GasFireGenerator : public ExtendedBehaviour {
public:
    GasFireGenerator();

    /// Builds the ring into the mesh filter. No segments give an empty mesh; more quads than one
    /// mesh may hold are refused with an error.
    void Generate();

    void SetRing(int newSegments, float newRadius, const glm::vec2& newSize);

protected:
    void Awake() override;

private:
    int segments = 5;
    float radius = 1.0f;
    glm::vec2 size{1.0f, 1.0f};
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::MeshRenderer> meshRenderer;

    static const engine::FieldRegistration<GasFireGenerator> s_fields;
};

} // namespace techart
