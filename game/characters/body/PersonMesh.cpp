/*
 * Carries a person's body through its states: built, armed, broken up and restored. Awake
 * subscribes to the voxel meshes and starts their build, whose first report is passed on as
 * EventVoxelsInited. SetupWeapons loads a set of hand items, and the last completion replaces the
 * old items and raises EventWeaponInitialized. ReleaseMesh breaks the body into loose parts and
 * SwitchToRagDoll hands it to physics. ReInit reverses both by way of SwitchToCatapultState and
 * builds the voxels again. The places recorded in Awake and WeaponAssetLoaded are what lets parts
 * and items return.
 */
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ReleaseLoad.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/characters/PersonBase.h"
#include "game/characters/ReleaseLoad.h"
#include "game/characters/SpawnTemplate.h"
#include "game/characters/body/InvulnerabilityCollider.h"
#include "game/characters/body/VoxelBase.h"
#include "game/characters/body/VoxelMeshController.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/ShieldController.h"
#include "game/combat/ShootWeaponController.h"
#include "game/combat/WeaponController.h"
#include "game/combat/items/WeaponSet.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<PersonMesh>("PersonMesh")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kAnchorFields = engine::FieldRegistration<HandItemAnchorTransform>("HandItemAnchorTransform")
                               .Field("LocalPosition", &HandItemAnchorTransform::LocalPosition)
                               .Field("LocalEulerAngles", &HandItemAnchorTransform::LocalEulerAngles);
const auto kFields =
    engine::FieldRegistration<PersonMesh>()
        .Field("m_controller", &PersonMesh::m_controller)
        .Field("m_animator", &PersonMesh::m_animator)
        .Field("m_skeletTransform", &PersonMesh::m_skeletTransform)
        .Field("m_voxelMeshes", &PersonMesh::m_voxelMeshes)
        .Field("m_weaponAnchors", &PersonMesh::m_weaponAnchors)
        .Field("m_shieldAnchors", &PersonMesh::m_shieldAnchors)
        .Field("m_isGenerateVoxels", &PersonMesh::m_isGenerateVoxels)
        .Field("m_uiShieldLeftHandItemAnchorTransforms", &PersonMesh::m_uiShieldLeftHandItemAnchorTransforms)
        .Field("m_decorationRigidbodies", &PersonMesh::m_decorationRigidbodies)
        .Field("m_decorationSkinnedMeshRenderers", &PersonMesh::m_decorationSkinnedMeshRenderers)
        .Field("m_damageFX", &PersonMesh::m_damageFX)
        .Field("m_pickerColorRadius", &PersonMesh::m_pickerColorRadius)
        .Field("m_damageColorRange", &PersonMesh::m_damageColorRange);

/// The angular speed the root spins at as it is thrown, about the world's forward axis.
constexpr float kRagDollSpin = -200.0f;

engine::Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Packs the channels with red in the highest byte, so (255, 128, 0, 255) becomes 0xFF8000FF. Equal
// colours share a key, and keys sort by red first.
std::uint32_t Key(Color32 color) {
    return (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) | (std::uint32_t{color.b} << 8) |
           color.a;
}

} // namespace

void PersonMesh::InjectDependencies(engine::DiContainer& container) {
    // Kept weakly and locked when weapons are made. If the container has gone by then,
    // SpawnTemplate instantiates without it.
    m_container = container.weak_from_this();
    m_assets = container.TryResolve<engine::AssetDatabase>();
}

void PersonMesh::Awake() {
    // A body that generates no voxels skips the whole setup, so its subscription list and its list
    // of decoration places stay empty. Later code has to cope with both.
    if (!m_isGenerateVoxels) {
        return;
    }
    if (engine::Animator* animator = m_animator.Get()) {
        // SwitchToRagDoll disables the animator and SwitchToCatapultState enables it again, so its
        // state has to last in between.
        animator->SetKeepStateOnDisable(true);
    }
    // Subscribing comes before Init, otherwise a build that finishes within Init would go
    // unnoticed.
    SubscribeVoxelMeshes();
    for (const auto& voxels : m_voxelMeshes) {
        if (voxels) {
            voxels->Init();
        }
    }
    CollectCharacterJoints();
    for (const auto& decoration : m_decorationRigidbodies) {
        if (engine::Rigidbody* body = decoration.Get()) {
            // Decorations are held still and follow the body until ReleaseMesh lets them go.
            body->SetKinematic(true);
            const engine::Transform& transform = body->GetTransform();
            // The parent and local pose are recorded while the decoration is still attached.
            // ReleaseMesh detaches it, and SwitchToCatapultState puts it back from this record.
            m_decorationRigidbodyTransformItems.push_back(
                {decoration, transform.Parent(), transform.LocalPosition(), transform.LocalRotation()});
        }
    }
}

void PersonMesh::SubscribeVoxelMeshes() {
    m_voxelSubscriptions.clear();
    for (const auto& voxels : m_voxelMeshes) {
        // A dead handle still takes a slot, with id 0, so that the index of a subscription matches
        // the index of its mesh.
        m_voxelSubscriptions.push_back(
            voxels
                ? voxels->EventVoxelsInited.Add([this](VoxelMeshController* built) { OnVoxelsInited(built); })
                : 0);
    }
}

// The first mesh to report ends the subscriptions of the whole list, so one build raises
// EventVoxelsInited once, with that first mesh as its argument. Every live mesh gets its link to
// this body before listeners are told.
void PersonMesh::OnVoxelsInited(VoxelMeshController* voxelMeshController) {
    for (std::size_t i = 0; i < m_voxelMeshes.size(); ++i) {
        if (VoxelMeshController* voxels = m_voxelMeshes[i].Get()) {
            voxels->EventVoxelsInited.Remove(m_voxelSubscriptions[i]);
            voxels->SetupPersonMesh(this);
        }
    }
    EventVoxelsInited.Invoke(this, voxelMeshController);
}

void PersonMesh::CollectCharacterJoints() {
    m_childrenCharacterJoints.clear();
    for (engine::CharacterJoint* joint : GetComponentsInChildren<engine::CharacterJoint>(true)) {
        m_childrenCharacterJoints.emplace_back(joint);
    }
}

const std::vector<InvulnerabilityCollider*>& PersonMesh::InvulnerabilityColliders() {
    // A separate flag marks the search as done, because an empty list is a valid result: a body
    // without such colliders is not searched again on each call.
    if (!m_invulnerabilityCollidersRead) {
        m_invulnerabilityCollidersRead = true;
        // The search starts from the animator's object when there is one, otherwise from this
        // component.
        const engine::Component* root = m_animator ? static_cast<engine::Component*>(m_animator.Get()) : this;
        m_invulnerabilityColliders = root->GetComponentsInChildren<InvulnerabilityCollider>(true);
    }
    std::erase_if(m_invulnerabilityColliders, [](InvulnerabilityCollider* collider) {
        return engine::Handle<InvulnerabilityCollider>(collider).Get() == nullptr;
    });
    return m_invulnerabilityColliders;
}

bool PersonMesh::HasHandItem(const BaseHandItem& item) const {
    // Compares identity, not content. A held item that has been destroyed gives null and so
    // matches nothing.
    return std::any_of(m_personHandItems.begin(), m_personHandItems.end(),
                       [&item](const engine::Handle<BaseHandItem>& held) { return held.Get() == &item; });
}

// May be called repeatedly and has to be called again after a weapon change, since it reaches only
// the items held at that moment. The stored owner is also the one told about a single weapon.
void PersonMesh::Setup(PersonBase* personBase) {
    for (const auto& item : m_personHandItems) {
        if (item) {
            item->Setup(personBase);
        }
    }
    m_personBase = personBase;
}

// Starts one load per hand item. The items held now stay in the hands until the last load of the
// new set is done, when WeaponAssetLoaded swaps them.
void PersonMesh::SetupWeapons(std::shared_ptr<WeaponSet> weaponSet) {
    m_weaponSet = std::move(weaponSet);
    const bool noItems = !m_weaponSet || m_weaponSet->HandItemAssetReferences().empty();
    // With no earlier loads this is true, as all_of over an empty range is. A first call with an
    // empty set thus takes the short way below.
    const bool earlierDone =
        std::all_of(m_loadWeaponAssetHandlers.begin(), m_loadWeaponAssetHandlers.end(),
                    [](const engine::AssetOperationHandle& handle) { return handle.IsDone(); });
    if (noItems && earlierDone) {
        ReleaseWeaponLoads();
        // With the handles released the slot count is 0, so this only removes the old items and
        // raises EventWeaponInitialized, within the caller's own call.
        WeaponAssetLoaded();
        return;
    }
    ReleaseWeaponLoads();
    if (!m_assets) {
        engine::Log::Error("ERROR: PersonMesh: SetupWeapons: '" + Name() +
                           "' has no asset database to load with");
        return;
    }
    for (const engine::AssetReference& reference : m_weaponSet->HandItemAssetReferences()) {
        engine::AssetOperationHandle handle = m_assets->LoadAssetAsync(
            reference.RuntimeKey(), engine::TypeRegistry::Instance().Find<engine::ObjectTemplate>());
        // Completions come on a later update, so every handle of the set is pending before the first.
        handle.Completed().Add(
            [self = engine::Handle<PersonMesh>(this)](const engine::AssetOperationHandle& done) {
                if (self) {
                    self->OnWeaponAssetLoaded(done);
                }
            });
        // The handle goes into two lists. This one keeps the set's order for finding results and
        // for releasing, while the other holds what is still pending and shrinks with each
        // completion.
        m_loadWeaponAssetHandlers.push_back(handle);
        m_loadedWeaponAssetHandlers.push_back(handle);
    }
}

void PersonMesh::ReleaseWeaponLoads() {
    for (engine::AssetOperationHandle& handle : m_loadWeaponAssetHandlers) {
        ReleaseLoad(handle);
    }
    m_loadWeaponAssetHandlers.clear();
    // These are copies of the handles released above, so they are dropped without a second
    // release.
    m_loadedWeaponAssetHandlers.clear();
}

void PersonMesh::OnWeaponAssetLoaded(const engine::AssetOperationHandle& handle) {
    const auto pending =
        std::find(m_loadedWeaponAssetHandlers.begin(), m_loadedWeaponAssetHandlers.end(), handle);
    if (pending == m_loadedWeaponAssetHandlers.end()) {
        return; // a load of a set given up since
    }
    m_loadedWeaponAssetHandlers.erase(pending);
    // For a set of three the pending list shrinks to 2, 1 and 0, and only the last completion
    // builds the items. The order of arrival does not matter, because slots are taken from the
    // other list.
    if (m_loadedWeaponAssetHandlers.empty()) {
        WeaponAssetLoaded();
    }
}

void PersonMesh::WeaponAssetLoaded() {
    DestroyWeapons();
    m_personHandItemsParents.clear();
    // Slots are limited by the weapon anchors, even for shields. With 3 loaded items and 2
    // anchors, the third is not made.
    const std::size_t count = std::min(m_weaponAnchors.size(), m_loadWeaponAssetHandlers.size());
    const auto container = m_container.lock();
    for (std::size_t i = 0; i < count; ++i) {
        const auto itemTemplate = m_loadWeaponAssetHandlers[i].Result().As<engine::ObjectTemplate>();
        engine::GameObject* object =
            itemTemplate ? SpawnTemplate(container, *itemTemplate, nullptr) : nullptr;
        auto* item = object != nullptr ? object->GetComponent<BaseHandItem>() : nullptr;
        if (item == nullptr) {
            // A failed load or a template without a hand item places nothing in this slot.
            engine::Log::Error("ERROR: PersonMesh: WeaponAssetLoaded: hand item " + std::to_string(i) +
                               " of '" + Name() + "' did not load as a hand item");
            engine::Object::Destroy(object);
            continue;
        }
        engine::Transform* anchor = nullptr;
        // Both anchor lists are indexed by the item's place in the set, so a shield that comes
        // second uses m_shieldAnchors[1], not the first entry. An item that is neither kind, or
        // has no anchor at its index, is left without a parent.
        if (dynamic_cast<WeaponController*>(item) != nullptr) {
            anchor = i < m_weaponAnchors.size() ? m_weaponAnchors[i].Get() : nullptr;
        } else if (dynamic_cast<ShieldController*>(item) != nullptr) {
            anchor = i < m_shieldAnchors.size() ? m_shieldAnchors[i].Get() : nullptr;
        }
        engine::Transform& transform = item->GetTransform();
        transform.SetParent(anchor, false);
        transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        transform.SetLocalScale(glm::vec3(1.0f));
        m_personHandItems.emplace_back(item);
        // SwitchToCatapultState looks the item up here to bring it back to its anchor.
        m_personHandItemsParents[item] = anchor;
        if (auto* gun = dynamic_cast<ShootWeaponController*>(item); gun != nullptr && gun->ShootBullet()) {
            // The bullet joins the list as an item of its own, so Setup, SwitchToRagDoll and
            // DestroyWeapons reach it too. It gets no entry in the map of parents.
            m_personHandItems.emplace_back(gun->ShootBullet());
        }
        if (count == 1) {
            if (PersonBase* owner = m_personBase.Get()) {
                // The test is on the number of slots, not on the kind of item, so a lone shield
                // reports null to the owner. The owner is known only if Setup ran earlier.
                owner->OnSingleWeapon(dynamic_cast<WeaponController*>(item));
            }
        }
    }
    // Raised once after the loop, even when no item could be made. Listeners such as Player then
    // run Setup on the new items.
    EventWeaponInitialized.Invoke(this);
}

void PersonMesh::DestroyWeapons() {
    for (const auto& item : m_personHandItems) {
        if (item) {
            // Switched off first, so the old items are inactive before the new ones are made.
            item->GetGameObject().SetActive(false);
            engine::Object::Destroy(&item->GetGameObject());
        }
    }
    m_personHandItems.clear();
}

// Breaks the body up once. Further calls do nothing until ReInit clears m_isReleased, and a body
// without generated voxels is left as it is.
void PersonMesh::ReleaseMesh(bool isDisableColliders, bool isVoxelsDestroy) {
    if (m_isReleased || !m_isGenerateVoxels) {
        return;
    }
    for (const auto& voxels : m_voxelMeshes) {
        if (voxels) {
            voxels->ReleaseAllVoxels(isVoxelsDestroy);
        }
    }
    for (const auto& decoration : m_decorationRigidbodies) {
        if (engine::Rigidbody* body = decoration.Get()) {
            // The decoration leaves the body's hierarchy before physics takes it over, so it can
            // fall on its own instead of following the body.
            body->GetTransform().SetParent(nullptr, true);
            body->SetKinematic(false);
            body->SetUseGravity(true);
        }
    }
    if (isDisableColliders) {
        ReleaseInvulnerabilityColliders();
    }
    // Copies from an earlier release go first, so only one set of them exists at a time.
    DestroyGeneratedDecor();
    for (const auto& decoration : m_decorationSkinnedMeshRenderers) {
        if (decoration) {
            GenereteMeshDecor(*decoration);
        }
    }
    m_isReleased = true;
}

// Replaces a skinned decoration with a rigid copy frozen in its current pose. Skinned vertices
// follow the bones, so the shape is baked into a plain mesh that can drop as one body.
void PersonMesh::GenereteMeshDecor(engine::SkinnedMeshRenderer& skinnedMeshRenderer) {
    auto baked = std::make_shared<engine::Mesh>();
    skinnedMeshRenderer.BakeMesh(*baked, false);
    engine::GameObject* copy = engine::GameObject::Create(skinnedMeshRenderer.Name() + "_generated_mesh");
    // PickColors searches this layer too, but it ignores the copy because no VoxelBase is found
    // for it.
    copy->SetLayer(engine::Layers::NameToLayer("Voxel"));
    const engine::Transform& source = skinnedMeshRenderer.GetTransform();
    copy->GetTransform().SetPositionAndRotation(source.Position(), source.Rotation());
    // The copy has no parent, so its local scale has to be the source's whole scale. A scale of 2
    // under a parent of 0.5 gives 1 here.
    copy->GetTransform().SetLocalScale(source.LossyScale());
    copy->AddComponent<engine::MeshFilter>()->SetSharedMesh(baked);
    copy->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(skinnedMeshRenderer.SharedMaterials());
    auto* collider = copy->AddComponent<engine::MeshCollider>();
    collider->SetPoints(baked->Vertices());
    copy->AddComponent<engine::Rigidbody>()->SetUseGravity(true);
    // The source is hidden, not destroyed, so that SwitchToCatapultState can show it again.
    skinnedMeshRenderer.SetEnabled(false);
    m_generatedDecor.emplace_back(copy);
}

void PersonMesh::DestroyGeneratedDecor() {
    for (const auto& decor : m_generatedDecor) {
        if (decor) {
            decor->SetActive(false);
            engine::Object::Destroy(decor.Get());
        }
    }
    m_generatedDecor.clear();
}

void PersonMesh::InitInvulnerabilityColliders() {
    // Clearing the flag forces a new search, so colliders added since the last one are included.
    m_invulnerabilityCollidersRead = false;
    for (InvulnerabilityCollider* collider : InvulnerabilityColliders()) {
        collider->Init();
    }
}

void PersonMesh::ReleaseInvulnerabilityColliders() {
    m_invulnerabilityCollidersRead = false;
    for (InvulnerabilityCollider* collider : InvulnerabilityColliders()) {
        collider->Release();
    }
}

void PersonMesh::SetConstraints(engine::RigidbodyConstraints constraints) {
    for (const auto& voxels : m_voxelMeshes) {
        if (voxels) {
            voxels->SetConstraints(constraints);
        }
    }
}

void PersonMesh::ShowDamageFX(const glm::vec3& position) {
    engine::ParticleSystem* effect = m_damageFX.Get();
    // The parent doubles as the mark of an unused effect: playing detaches it, so an effect
    // without a parent counts as spent.
    if (effect == nullptr || effect->GetTransform().Parent() == nullptr) {
        return; // none, or used already
    }
    StartRoutine(ShowDamageFXRoutine(position));
}

engine::Routine PersonMesh::ShowDamageFXRoutine(glm::vec3 position) {
    co_await engine::NextFrame();
    engine::ParticleSystem* effect = m_damageFX.Get();
    // The test is repeated after the wait. Two calls in one frame both pass the first test, but
    // the second routine finds the effect already detached by the first and stops.
    if (effect == nullptr || effect->GetTransform().Parent() == nullptr) {
        co_return;
    }
    const std::vector<ColorInterval> intervals = PickColors(position);
    // Detached so that the effect stays at the hit while the body moves on or is switched off.
    effect->GetTransform().SetParent(nullptr, true);
    effect->GetTransform().SetPosition(position);
    // The zero range leaves the picked colours as they are. The systems found in the search below
    // get theirs scaled by a factor from m_damageColorRange.
    SetColorForParticles(*effect, intervals, glm::vec2(0.0f));
    for (engine::ParticleSystem* part : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        SetColorForParticles(*part, intervals, m_damageColorRange);
    }
}

// Turns the colours near a point into shares of the range 0 to 1, from which a random number can
// pick. The list has at least one entry, since the fallback below adds one.
std::vector<ColorInterval> PersonMesh::PickColors(const glm::vec3& position) const {
    // Counts by colour, in the order colours are first met, so the draw is the same on every run.
    std::vector<std::pair<engine::Color, int>> counts;
    const auto count = [&counts](const engine::Color& color) {
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [&color](const auto& entry) { return entry.first == color; });
        if (found != counts.end()) {
            ++found->second;
        } else {
            counts.emplace_back(color, 1);
        }
    };
    if (engine::Engine* engine = engine::Engine::Current()) {
        const std::uint32_t voxelLayer = engine::Layers::MaskOf(engine::Layers::NameToLayer("Voxel"));
        for (engine::Collider* collider : engine->System<engine::PhysicsSystem>().OverlapSphere(
                 position, m_pickerColorRadius, voxelLayer)) {
            const VoxelBase* voxel = collider->GetComponentInParent<VoxelBase>(true);
            // Colliders on the layer that belong to no voxel, such as the generated decorations,
            // give no renderer and are not counted.
            const engine::MeshRenderer* renderer = voxel != nullptr ? voxel->Renderer() : nullptr;
            if (renderer != nullptr && renderer->SharedMaterial()) {
                count(renderer->SharedMaterial()->GetColor("ColorStart", engine::Color::White));
            }
        }
    }
    if (counts.empty()) {
        // Nothing near the hit (the voxels have no live colliders yet): the body's most common colour.
        std::map<std::uint32_t, std::pair<Color32, int>> body;
        for (const auto& voxels : m_voxelMeshes) {
            for (const auto& voxel :
                 voxels ? voxels->VoxelList() : std::vector<engine::Handle<VoxelBase>>{}) {
                if (voxel) {
                    auto& entry = body[Key(voxel->Color())];
                    entry.first = voxel->Color();
                    ++entry.second;
                }
            }
        }
        // The map is ordered by key and max_element returns the first of equal maxima, so a tie
        // goes to the colour with the smallest key.
        const auto best = std::max_element(body.begin(), body.end(), [](const auto& a, const auto& b) {
            return a.second.second < b.second.second;
        });
        // A body without voxels falls back to white. The single entry with count 1 also keeps the
        // total below from being zero.
        counts.emplace_back(best != body.end() ? ToColor(best->second.first) : engine::Color::White, 1);
    }
    int total = 0;
    for (const auto& entry : counts) {
        total += entry.second;
    }
    std::vector<ColorInterval> intervals;
    float lo = 0.0f;
    for (const auto& [color, k] : counts) {
        // Counts of 3 and 1 make a total of 4, giving the intervals 0 to 0.75 and 0.75 to 1. Each
        // interval starts where the one before it ended.
        const float hi = lo + static_cast<float>(k) / static_cast<float>(total);
        intervals.push_back({color, lo, hi});
        lo = hi;
    }
    return intervals;
}

void PersonMesh::SetColorForParticles(engine::ParticleSystem& particleSystem,
                                      const std::vector<ColorInterval>& colorsProbabilities,
                                      const glm::vec2& colorGradientRatio) {
    if (colorsProbabilities.empty()) {
        particleSystem.Play();
        return;
    }
    // The particles have to exist before they can be recoloured, so the system is advanced a
    // little first, then read, changed, written back and played.
    particleSystem.Simulate(0.1f);
    // As many as the first burst makes at most.
    std::vector<engine::Particle> particles(
        static_cast<std::size_t>(std::max(particleSystem.FirstBurstMaxCount(), 0)));
    // The count returned bounds the loop and the write back, since fewer particles may be alive
    // than the buffer has room for.
    const int count = particleSystem.GetParticles(particles);
    for (int i = 0; i < count; ++i) {
        const float r = engine::Random::Value();
        // The interval test excludes both ends, so a draw that falls exactly on a border matches
        // none and keeps this first colour. With the intervals 0 to 0.75 and 0.75 to 1, that
        // happens at 0.75.
        engine::Color color = colorsProbabilities.front().color;
        for (const ColorInterval& interval : colorsProbabilities) {
            if (interval.lo < r && r < interval.hi) {
                color = interval.color;
                break;
            }
        }
        // The squared length tells whether a range was given at all; (0, 0) skips the scaling,
        // which would otherwise turn each colour to zero.
        if (glm::dot(colorGradientRatio, colorGradientRatio) >= 1e-10f) {
            const float factor = engine::Random::Range(colorGradientRatio.x, colorGradientRatio.y);
            // One factor scales the four channels together, alpha included: 0.5 turns (1, 0.4, 0,
            // 1) into (0.5, 0.2, 0, 0.5).
            color = engine::Color(color.r * factor, color.g * factor, color.b * factor, color.a * factor);
        }
        particles[static_cast<std::size_t>(i)].startColor = color;
    }
    particleSystem.SetParticles(particles, count);
    particleSystem.Play();
}

// Hands the body over to physics. The IK controller and the animator are stopped first, because
// both pose the same bones and would work against the simulation.
void PersonMesh::SwitchToRagDoll(const engine::AssetReference& flyFXAssetReference) {
    if (IKController* controller = m_controller.Get()) {
        controller->SetEnabled(false);
    }
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetEnabled(false);
    }
    for (const auto& item : m_personHandItems) {
        if (item) {
            item->SwitchToPhysicsState();
        }
    }
    for (const auto& joint : m_childrenCharacterJoints) {
        if (engine::Rigidbody* body = joint ? joint->GetComponent<engine::Rigidbody>() : nullptr) {
            // The jointed bodies start from rest, so motion left over from the animated pose does
            // not add to the throw.
            body->SetVelocity(glm::vec3(0.0f));
            body->SetAngularVelocity(glm::vec3(0.0f));
        }
    }
    engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr;
    if (root != nullptr) {
        root->SetKinematic(false);
        root->SetUseGravity(true);
        root->SetAngularVelocity(glm::vec3(0.0f, 0.0f, 1.0f) * kRagDollSpin);
    }
    // The effect is optional: by this point the switch to physics is complete, and without a key
    // or a database only the effect is left out.
    if (!m_assets || !flyFXAssetReference.RuntimeKeyIsValid()) {
        return;
    }
    // The load of an earlier throw is given back before its handle is overwritten, otherwise
    // nothing could release it any more.
    ReleaseLoad(m_flyFxLoad);
    m_flyFxLoad = m_assets->LoadAssetAsync(flyFXAssetReference.RuntimeKey(),
                                           engine::TypeRegistry::Instance().Find<engine::ObjectTemplate>());
    m_flyFxLoad.Completed().Add(
        [self = engine::Handle<PersonMesh>(this)](const engine::AssetOperationHandle& done) {
            const auto effect = done.Result().As<engine::ObjectTemplate>();
            // The load may finish after the body is gone or may yield no template; in both cases
            // no effect is made.
            if (self && effect) {
                self->m_flyFx = self->CreateFlyFX(*effect);
            }
        });
}

engine::ParticleSystem* PersonMesh::CreateFlyFX(const engine::ObjectTemplate& flyFxPrefab) {
    engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr;
    engine::GameObject* object =
        flyFxPrefab.Instantiate(root != nullptr ? &root->GetTransform() : &GetTransform());
    engine::ParticleSystem* effect =
        object != nullptr ? object->GetComponent<engine::ParticleSystem>() : nullptr;
    if (effect != nullptr) {
        effect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        effect->Play();
    }
    return effect;
}

void PersonMesh::DestroyFlyFx() {
    if (engine::ParticleSystem* effect = m_flyFx.Get()) {
        effect->Stop();
        effect->GetGameObject().SetActive(false);
        engine::Object::Destroy(&effect->GetGameObject());
    }
    m_flyFx = {};
}

// Puts the body back under animation: undoes SwitchToRagDoll and returns the decorations that
// ReleaseMesh let loose. It neither rebuilds voxels nor clears m_isReleased, which is left to
// ReInit.
void PersonMesh::SwitchToCatapultState() {
    if (IKController* controller = m_controller.Get()) {
        controller->SetEnabled(true);
    }
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetEnabled(true);
    }
    if (engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr) {
        root->SetKinematic(true);
        root->SetUseGravity(false);
        root->SetAngularVelocity(glm::vec3(0.0f));
    }
    DestroyFlyFx();
    DestroyGeneratedDecor();
    for (const DecorationRigidbodyTransformItem& item : m_decorationRigidbodyTransformItems) {
        if (engine::Rigidbody* body = item.Rigidbody.Get()) {
            body->GetTransform().SetParent(item.Parent.Get(), false);
            // The recorded pose is local, so it is right only once the recorded parent is back in
            // place.
            body->GetTransform().SetLocalPositionAndRotation(item.LocalPosition, item.LocalRotation);
            body->SetKinematic(true);
            body->SetUseGravity(false);
        }
    }
    for (const auto& decoration : m_decorationSkinnedMeshRenderers) {
        if (decoration) {
            // Shows the skinned originals again, now that their rigid copies have been removed
            // above.
            decoration->SetEnabled(true);
        }
    }
    if (PersonBase* owner = m_personBase.Get()) {
        owner->SwitchWeaponsToTriggerState();
    }
    for (const auto& item : m_personHandItems) {
        if (!item) {
            continue;
        }
        const auto anchor = m_personHandItemsParents.find(item.Get());
        // An item missing from the map, such as a gun's bullet, ends up without a parent and at
        // the origin.
        item->GetTransform().SetParent(
            anchor != m_personHandItemsParents.end() ? anchor->second.Get() : nullptr, false);
        item->GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void PersonMesh::FrizzRoot(bool active) {
    if (engine::Rigidbody* root = m_controller ? m_controller->RootRigidbody() : nullptr) {
        // Passing true holds the root in place as a kinematic body, and false gives it back to the
        // simulation.
        root->SetKinematic(active);
    }
}

// Makes a broken body whole for another round. Attachments come back first, then the voxels are
// torn down and built again, and only then is ReleaseMesh allowed once more.
void PersonMesh::ReInit() {
    SwitchToCatapultState();
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetKeepStateOnDisable(true);
    }
    if (m_isGenerateVoxels) {
        for (const auto& voxels : m_voxelMeshes) {
            if (voxels) {
                // The old voxels are torn down on each mesh before the new build starts, and the
                // mesh is enabled again for it.
                voxels->TearDown();
                voxels->SetEnabled(true);
            }
        }
        // The previous build's report ended the subscriptions, so they have to be renewed before
        // Init for EventVoxelsInited to be raised again.
        SubscribeVoxelMeshes();
        for (const auto& voxels : m_voxelMeshes) {
            if (voxels) {
                voxels->Init();
            }
        }
    }
    CollectCharacterJoints();
    m_isReleased = false;
    Invoke(
        [self = engine::Handle<PersonMesh>(this)] {
            // The body may be destroyed during the 0.2 second delay, so the callback holds a
            // handle and tests it first.
            if (!self) {
                return;
            }
            const VoxelMeshController* first =
                self->m_voxelMeshes.empty() ? nullptr : self->m_voxelMeshes.front().Get();
            // Only the first voxel mesh has its direct children set back to full scale. With no
            // mesh the loop does not run, but the owner is still asked to show its invulnerability
            // mesh.
            for (std::size_t i = 0; first != nullptr && i < first->GetTransform().ChildCount(); ++i) {
                first->GetTransform().GetChild(i)->SetLocalScale(glm::vec3(1.0f));
            }
            if (PersonBase* owner = self->m_personBase.Get()) {
                owner->ShowInvulnerabilityMesh();
            }
        },
        0.2f);
}

void PersonMesh::SwitchToUIState() {
    GetGameObject().SetLayerRecursively(engine::Layers::NameToLayer("UI"));
    // Anchors and their UI poses are paired by index, and extras in the longer list are left
    // alone.
    const std::size_t count = std::min(m_shieldAnchors.size(), m_uiShieldLeftHandItemAnchorTransforms.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (engine::Transform* anchor = m_shieldAnchors[i].Get()) {
            anchor->SetLocalPosition(m_uiShieldLeftHandItemAnchorTransforms[i].LocalPosition);
            anchor->SetLocalEulerAngles(m_uiShieldLeftHandItemAnchorTransforms[i].LocalEulerAngles);
        }
    }
}

void PersonMesh::OnDestroy() {
    // Both sizes are checked because a body without generated voxels returns early from Awake and
    // has meshes but no subscriptions.
    for (std::size_t i = 0; i < m_voxelMeshes.size() && i < m_voxelSubscriptions.size(); ++i) {
        if (VoxelMeshController* voxels = m_voxelMeshes[i].Get()) {
            voxels->EventVoxelsInited.Remove(m_voxelSubscriptions[i]);
        }
    }
    ReleaseWeaponLoads();
    ReleaseLoad(m_flyFxLoad);
    DestroyWeapons();
    // Loose decorations, like a damage effect that has played, are no longer children of this body
    // and would outlive it, so they are destroyed by hand.
    for (const auto& decoration : m_decorationRigidbodies) {
        if (decoration) {
            decoration->GetGameObject().SetActive(false);
            engine::Object::Destroy(&decoration->GetGameObject());
        }
    }
    if (engine::ParticleSystem* effect = m_damageFX.Get()) {
        effect->GetGameObject().SetActive(false);
        engine::Object::Destroy(&effect->GetGameObject());
    }
    DestroyGeneratedDecor();
}

} // namespace game
