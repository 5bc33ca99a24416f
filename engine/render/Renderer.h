#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

/// What draws an object with materials: the base of mesh and skinned-mesh renderers. One material per
/// submesh, the last repeating for extra submeshes. Shared materials may be used by many renderers;
/// GetMaterial and GetMaterials give this renderer its own copies first, so changes made through them
/// touch this renderer only.
class Renderer : public Behaviour {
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

    /// The box around what the renderer draws now, in world space (an empty box at its position when it
    /// draws nothing).
    virtual Bounds WorldBounds() const = 0;

    /// Whether the renderer's opaque materials cast shadows (on by default; ground planes turn it off).
    bool ShadowCasting() const { return m_shadowCasting; }
    void SetShadowCasting(bool casting) { m_shadowCasting = casting; }

    /// The material drawn for a submesh, or null without materials.
    const Material* MaterialFor(int subMesh) const;

protected:
    /// The world box around a local box under the matrix.
    static Bounds TransformBounds(const Bounds& local, const glm::mat4& world);

private:
    Material* Instance(std::size_t index);

    std::vector<std::shared_ptr<Material>> m_materials;
    /// Which entries are this renderer's own copies.
    std::vector<bool> m_instanced;
    bool m_shadowCasting = true;
};

} // namespace engine
