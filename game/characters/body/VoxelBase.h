#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
class SphereCollider;
} // namespace engine

namespace game {

class PersonMesh;

/// A voxel's colour as four bytes.
using Color32 = glm::u8vec4;
/// Voxels of one colour share one material; the map is shared by the voxels of one body part.
using ColorMaterials = std::map<std::uint32_t, std::shared_ptr<engine::Material>>;

/// One voxel of a person's body: a small cube that follows a vertex of the skinned mesh (no live collider)
/// until it is released into physics, when it gets a rigid body of its own and its sphere collider wakes.
class VoxelBase : public engine::Behaviour {
public:
    /// Remembers the body, bone and shared colour map, then picks the material.
    void Setup(PersonMesh* personMesh, std::string boneName, std::shared_ptr<ColorMaterials> colorMaterials);
    /// The default material, or the invulnerable look when an invulnerable part of the body lists the
    /// voxel's bone; then the voxel's own colour when it is coloured.
    void SetupInvulnerabilityMaterial();
    void SetColor(Color32 color) { m_color = color; }
    /// Puts the voxel's colour on it through the shared map: one material per colour.
    void SetColor();
    Color32 Color() const { return m_color; }
    const std::string& BoneName() const { return m_boneName; }

    /// The "Transition" of the voxel's own material (the invulnerability look).
    float InvTransition();
    void SetInvTransition(float transition);

    /// Into physics, once: a rigid body of its own, unparented, collider on.
    void ReleaseVoxel();
    void SwitchToPhysicsState();
    void ResetRadius();
    void SetConstraints(engine::RigidbodyConstraints constraints);
    engine::Rigidbody* Body() const { return m_rigidbody.Get(); }
    engine::MeshRenderer* Renderer() const { return m_renderer.Get(); }

    engine::Handle<engine::SphereCollider> m_collider;
    float m_defaultRadius = 0.4f;
    float m_flyRadius = 1.2f;
    bool m_isColored = true;
    engine::Handle<engine::MeshRenderer> m_renderer;
    /// The renderer's material from the template, taken when the voxel wakes.
    std::shared_ptr<engine::Material> m_defaultMaterial;
    std::shared_ptr<engine::Material> m_invulnerabilityMaterial;
    /// The shader of the colour materials, and the colour they take.
    std::string m_voxelShader = "Voxel/Instanced";
    std::string m_voxelColorPropertyName = "ColorStart";
    /// How the released voxel comes to rest.
    engine::SleepThresholds m_sleep{0.5f, 1.0f, 0.5f};
    /// Spin of a released voxel about a random axis, rad/s: loose voxels pass through each other, so
    /// without it they would fall as a flat, unturned sheet instead of tumbling.
    float m_releaseSpin = 0.0f;

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Handle<engine::Rigidbody> m_rigidbody;
    engine::Handle<PersonMesh> m_personMesh;
    std::string m_boneName;
    Color32 m_color{0, 0, 0, 255};
    std::shared_ptr<ColorMaterials> m_colorMaterialsDictionary;
};

} // namespace game
