#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem;

/// Draws the object's MeshFilter mesh with its materials.
class MeshRenderer : public Renderer {
public:
    /// The mesh's bounds in world space (a box around the transformed local box); an empty box at the
    /// object's position without a mesh.
    Bounds WorldBounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    RenderSystem* m_system = nullptr;
    /// Index in the render system's list, for constant-time removal.
    std::size_t m_slot = 0;
};

} // namespace engine
