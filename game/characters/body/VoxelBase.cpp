/*
 * Gives a voxel its look while it is part of a person's body and turns it into a loose physics
 * object on release. Awake records the default material, which Setup then needs: it picks the
 * default or invulnerable look by bone and tints it through a colour-to-material map that voxels
 * can share. Release detaches the voxel, adds a rigidbody and switches on the collider that Awake
 * had switched off. From then on the rigidbody handle marks the voxel as released, and weapon hits
 * widen its collider for a second.
 */
#include "game/characters/body/VoxelBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/body/InvulnerabilityCollider.h"
#include "game/characters/body/PersonMesh.h"
#include "game/combat/WeaponController.h"

namespace game {
namespace {

/// A material as a voxel template writes one: its shader, base colour and the colour the invulnerable
/// look turns to.
struct VoxelMaterialFields {
    std::string shader = "Voxel/Instanced";
    engine::Color color = engine::Color::White;
    engine::Color colorEnd = engine::Color::White;
};

const auto kType = engine::TypeRegistration<VoxelBase>("VoxelBase").Base<engine::Behaviour>();
const auto kMaterialFields = engine::FieldRegistration<VoxelMaterialFields>("VoxelMaterial")
                                 .Field("shader", &VoxelMaterialFields::shader)
                                 .Field("color", &VoxelMaterialFields::color)
                                 .Field("colorEnd", &VoxelMaterialFields::colorEnd);
// The invulnerable material is a property, not a plain field, because the template's values have
// to be built into a new material object for the voxel.
const auto kFields =
    engine::FieldRegistration<VoxelBase>()
        .Field("m_collider", &VoxelBase::m_collider)
        .Field("m_defaultRadius", &VoxelBase::m_defaultRadius)
        .Field("m_flyRadius", &VoxelBase::m_flyRadius)
        .Field("m_isColored", &VoxelBase::m_isColored)
        .Field("m_renderer", &VoxelBase::m_renderer)
        .Property<VoxelMaterialFields>("m_invulnerabilityMaterial",
                                       [](VoxelBase& voxel, const VoxelMaterialFields& fields) {
                                           auto material = std::make_shared<engine::Material>(fields.shader);
                                           material->SetColor("_BaseColor", fields.color);
                                           material->SetColor("ColorEnd", fields.colorEnd);
                                           voxel.m_invulnerabilityMaterial = std::move(material);
                                       })
        .Field("m_voxelShader", &VoxelBase::m_voxelShader)
        .Field("m_voxelColorPropertyName", &VoxelBase::m_voxelColorPropertyName)
        .Field("m_sleep", &VoxelBase::m_sleep)
        .Field("m_releaseSpin", &VoxelBase::m_releaseSpin);

constexpr const char* kTransition = "Transition";

// Packs the four channels into one map key, red in the top byte: (1, 2, 3, 255) gives 0x010203FF.
// Widening before the shift keeps a red of 128 or more out of the sign bit.
std::uint32_t Key(Color32 color) {
    return (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) | (std::uint32_t{color.b} << 8) |
           color.a;
}

} // namespace

void VoxelBase::Awake() {
    // Kept only once, so a repeated call cannot record a swapped material as the default.
    if (engine::MeshRenderer* renderer = m_renderer.Get(); renderer != nullptr && !m_defaultMaterial) {
        m_defaultMaterial = renderer->SharedMaterial();
    }
    if (engine::SphereCollider* collider = m_collider.Get()) {
        collider->GetGameObject().SetActive(false);
    }
    ResetRadius();
}

void VoxelBase::Setup(PersonMesh* personMesh, std::string boneName,
                      std::shared_ptr<ColorMaterials> colorMaterials) {
    m_personMesh = personMesh;
    m_boneName = std::move(boneName);
    m_colorMaterialsDictionary = std::move(colorMaterials);
    SetupInvulnerabilityMaterial();
}

// Starts again from the default material on each call, so a voxel whose body part is no longer
// invulnerable does not stay on the invulnerable one. Without a person the error is logged, yet
// the voxel keeps the default look and is still coloured.
void VoxelBase::SetupInvulnerabilityMaterial() {
    engine::MeshRenderer* renderer = m_renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    renderer->SetSharedMaterial(m_defaultMaterial);
    PersonMesh* body = m_personMesh.Get();
    if (body == nullptr) {
        engine::Log::Error("ERROR: VoxelBase: SetupInvulnerabilityMaterial: m_personMesh is NULL!");
    } else if (m_invulnerabilityMaterial) {
        // One invulnerable part that lists the bone is enough, so the search stops there.
        for (InvulnerabilityCollider* part : body->InvulnerabilityColliders()) {
            if (part->IsInvulnerable() && part->ListsBone(m_boneName)) {
                renderer->SetSharedMaterial(m_invulnerabilityMaterial);
                break;
            }
        }
    }
    // Colouring comes last because it may copy the material chosen above.
    if (m_isColored) {
        SetColor();
    }
}

void VoxelBase::SetColor() {
    engine::MeshRenderer* renderer = m_renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // A voxel that was given no map makes its own, so its materials are then not shared with
    // others.
    if (!m_colorMaterialsDictionary) {
        m_colorMaterialsDictionary = std::make_shared<ColorMaterials>();
    }
    // The reference points into the map, so filling it below also stores the material for the next
    // voxel of this colour. The key is the colour alone: the first voxel to ask decides the other
    // properties.
    std::shared_ptr<engine::Material>& material = (*m_colorMaterialsDictionary)[Key(m_color)];
    if (!material) {
        // Made from the look the voxel has now, so a body part's base colour and invulnerable end colour
        // stay while each colour gets its own start colour.
        const std::shared_ptr<engine::Material> look = renderer->SharedMaterial();
        material = look ? std::make_shared<engine::Material>(*look) : std::make_shared<engine::Material>();
        material->SetShaderName(m_voxelShader);
        material->name = "Voxel " + std::to_string(Key(m_color));
        // Channels go from 0-255 to 0-1, so 51 becomes 0.2.
        material->SetColor(m_voxelColorPropertyName, engine::Color(m_color.r / 255.0f, m_color.g / 255.0f,
                                                                   m_color.b / 255.0f, m_color.a / 255.0f));
    }
    renderer->SetSharedMaterial(material);
}

// Reads 0 when there is no renderer or material, the same as when the property has not been set.
float VoxelBase::InvTransition() {
    engine::MeshRenderer* renderer = m_renderer.Get();
    engine::Material* material = renderer != nullptr ? renderer->GetMaterial() : nullptr;
    return material != nullptr ? material->GetFloat(kTransition, 0.0f) : 0.0f;
}

void VoxelBase::SetInvTransition(float transition) {
    engine::MeshRenderer* renderer = m_renderer.Get();
    if (engine::Material* material = renderer != nullptr ? renderer->GetMaterial() : nullptr) {
        material->SetFloat(kTransition, transition);
    }
}

// The rigidbody handle doubles as the released flag, so a second call does not add another body.
void VoxelBase::ReleaseVoxel() {
    if (!m_rigidbody && !IsDestroyed()) {
        SwitchToPhysicsState();
    }
}

void VoxelBase::SwitchToPhysicsState() {
    engine::GameObject& object = GetGameObject();
    // Leaves the parent before physics starts, so movement of the body part no longer carries the
    // voxel along.
    GetTransform().SetParent(nullptr, true);
    engine::Rigidbody* body = object.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(true);
    body->SetKinematic(false);
    body->SetSleepThresholds(m_sleep);
    // The spin has a random axis and a fixed speed; zero or less means no spin is set.
    if (m_releaseSpin > 0.0f) {
        body->SetAngularVelocity(engine::Random::OnUnitSphere() * m_releaseSpin);
    }
    m_rigidbody = body;
    if (engine::SphereCollider* collider = m_collider.Get()) {
        collider->GetGameObject().SetActive(true);
    }
}

void VoxelBase::ResetRadius() {
    if (engine::SphereCollider* collider = m_collider.Get()) {
        // Colliders grow with their object's scale already, so the voxel's own scale is not applied again.
        collider->SetRadius(m_defaultRadius);
    }
}

// Has no effect before release, as there is no rigidbody yet, and the constraints are not
// remembered for later.
void VoxelBase::SetConstraints(engine::RigidbodyConstraints constraints) {
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetConstraints(constraints);
    }
}

// Reacts only to a rigidbody that carries a weapon, and ignores the weapons held by the voxel's
// own person. A voxel without a person reacts to any weapon.
void VoxelBase::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Rigidbody* other = collision.rigidbody;
    const auto* weapon = other != nullptr ? other->GetComponent<WeaponController>() : nullptr;
    engine::SphereCollider* collider = m_collider.Get();
    const PersonMesh* body = m_personMesh.Get();
    if (weapon == nullptr || collider == nullptr || (body != nullptr && body->HasHandItem(*weapon))) {
        return;
    }
    // A loose voxel struck by a weapon pushes harder for a moment.
    collider->SetRadius(m_flyRadius);
    // The callback holds a handle instead of a bare pointer because the voxel may be destroyed
    // before the second is over.
    Invoke(
        [self = engine::Handle<VoxelBase>(this)] {
            if (self) {
                self->ResetRadius();
            }
        },
        1.0f);
}

} // namespace game
