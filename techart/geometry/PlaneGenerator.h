#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/FieldRegistration.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// A ground plane in x and z cut into cells, its inner vertices optionally jittered (by noise or at
/// random, never backwards), written to the object's mesh filter (added when missing). Generated when
/// the component wakes and by its menu command "Generate".
class PlaneGenerator : public ExtendedBehaviour {
public:
    PlaneGenerator();

    /// A zero size or cell size becomes (1, 1).
    void Validate();
    /// Builds the mesh "Plane {x}x{z}". A size or cell size that is not positive, or more vertices than
    /// one mesh may hold, is refused with an error and gives an empty mesh.
    void Generate();

    void SetSize(const glm::vec2& newSize, const glm::vec2& newSegmentSize);
    void SetJitter(bool randomize, bool keepEdgesFlat, float amount);
    void SetNoise(bool use, float scale, float offset);

protected:
    void Awake() override;

private:
    /// The jitter factor at a point, in [0, 1].
    float Randomness(float x, float z) const;

    glm::vec2 size{0.0f};
    glm::vec2 segmentSize{0.0f};
    bool randomizeVertices = false;
    bool flatEdge = false;
    float value = 0.0f;
    bool usePerlinNoise = false;
    float perlinNoiseScale = 0.0f;
    float perlinNoiseOffset = 0.0f;

    static const engine::FieldRegistration<PlaneGenerator> s_fields;
};

} // namespace techart
