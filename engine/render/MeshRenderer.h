#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;
class RenderSystem;

/// Draws the object's MeshFilter mesh with its materials.
class MeshRenderer : public Renderer {
public:
    /// The mesh's bounds in world space (a box around the transformed local box); an empty box at the
    /// object's position without a mesh.
    Bounds WorldBounds() const override;
    /// The object's mesh filter, or null. Looked up again only when the object's components change: the
    /// renderers are walked every frame.
    const MeshFilter* Filter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    RenderSystem* m_system = nullptr;
    /// Index in the render system's list, for constant-time removal.
    std::size_t m_slot = 0;
    /// The filter found at the object's component revision m_filterRevision; attaching this renderer
    /// raised the revision above 0, so the first call always looks.
    mutable const MeshFilter* m_filter = nullptr;
    mutable std::uint32_t m_filterRevision = 0;
};

} // namespace engine
