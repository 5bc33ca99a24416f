#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;

/// Draws the object's MeshFilter mesh with one material per submesh (the last one repeats for extra
/// submeshes). Shared materials may be used by many renderers; GetMaterial gives this renderer its
/// own copy first, so changes made through it touch this renderer only.
class MeshRenderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// The renderer's own instance of its first material (copied from the shared one on first use);
    /// null, with an error, without any material.
    Material* GetMaterial();
    /// Instances of every material.
    std::vector<Material*> GetMaterials();

    /// The mesh's bounds in world space (a box around the transformed local box); zero without a mesh.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    Material* Instance(std::size_t index);

    std::vector<std::shared_ptr<Material>> m_materials;
    /// Which entries are this renderer's own copies.
    std::vector<bool> m_instanced;
    RenderSystem* m_system = nullptr;
    /// Index in the render system's list, for constant-time removal.
    std::size_t m_slot = 0;
};

} // namespace engine
