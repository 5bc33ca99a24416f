#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "techart/mesh/IUVCalculator.h"
#include "techart/mesh/SimpleMesh.h"

namespace techart {

/// Sweeps a sector along frames (position, size, rotation) into a tube: a back cap, one ring per frame
/// joined to the one before by a band of quads, and a front cap. Use: Init, StartPath, AddSector per
/// frame, ClosePath; Mesh can be read at any time.
class PathMeshBuilder {
public:
    void Init(SimpleMesh newSector);
    /// Starts over with the same sector and calculator.
    void ClearMesh();
    void SetUVCalculator(std::shared_ptr<IUVCalculator> calculator) { uvCalculator = std::move(calculator); }
    template <typename T>
    void SetUVCalculator() {
        SetUVCalculator(std::make_shared<T>());
    }

    /// The back cap and the first ring (v = 0), with no band yet; the default calculator when none is set.
    void StartPath(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation);
    /// A ring at the frame joined to the previous ring by a band; t is passed to the calculator.
    void AddSector(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation, float t);
    /// The front cap at the last frame, facing along its forward axis when forward (else backwards).
    void ClosePath(bool forward);

    const SimpleMesh& Mesh() const { return mesh; }

private:
    void AddFace(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation, bool forward);
    /// The sector's vertices flattened, scaled, turned and moved into the frame.
    std::vector<glm::vec3> Place(const glm::vec3& position, const glm::vec2& size,
                                 const glm::quat& rotation) const;
    void Remember(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation);

    SimpleMesh mesh;
    SimpleMesh sector;
    glm::vec3 lastPosition{0.0f};
    glm::vec2 lastSize{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<IUVCalculator> uvCalculator;
};

} // namespace techart
