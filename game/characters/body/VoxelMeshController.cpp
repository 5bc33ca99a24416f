/*
 * Builds voxel objects over a skinned mesh and keeps them on its pose. Init loads the voxel
 * template, a routine then waits for the skin, FullingVoxel bakes the mesh and spawns the voxels,
 * and LateUpdate bakes again and runs the reposition job. Voxels are matched to mesh vertices by
 * their index in the list. A body may be given before or after the voxels exist; both orders lead
 * to VoxelBase::Setup. TearDown stops the routines, removes the voxels and gives the template
 * back.
 */
#include "game/characters/body/VoxelMeshController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/characters/SpawnTemplate.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/body/RepositionTransformsJob.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<VoxelMeshController>("VoxelMeshController")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<VoxelMeshController>().Field(
    "m_voxelAssetReference", &VoxelMeshController::m_voxelAssetReference);

// Clamps each channel to 0..1 and adds 0.5 so the cast rounds to the nearest value: 0.5 gives
// 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Color32 ToColor32(const engine::Color& color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The mesh's colour of a vertex, or opaque black when it has none.
Color32 ColorOf(const engine::Mesh& mesh, std::size_t vertex) {
    // A colour array whose length differs from the vertex count is treated as no colours, since
    // its entries could not be matched to vertices.
    return vertex < mesh.Colors().size() && mesh.Colors().size() == mesh.Vertices().size()
               ? ToColor32(mesh.Colors()[vertex])
               : Color32{0, 0, 0, 255};
}

} // namespace

void VoxelMeshController::InjectDependencies(engine::DiContainer& container) {
    m_container = container.weak_from_this();
}

engine::SkinnedMeshRenderer* VoxelMeshController::Renderer() const {
    return GetComponent<engine::SkinnedMeshRenderer>();
}

void VoxelMeshController::Init() {
    m_bakedMesh = std::make_unique<engine::Mesh>();
    const engine::AssetOperationHandle handle =
        m_voxelAssetReference.LoadAssetAsync(engine::TypeRegistry::Instance().Find<engine::ObjectTemplate>());
    m_loadVoxelOpHandle = handle;
    if (!handle.IsValid()) {
        engine::Log::Error("ERROR: VoxelMeshController: Init: '" + Name() +
                           "' has no voxel template to load");
        return;
    }
    // The callback holds a Handle and not a bare this, because the controller may be gone when the
    // load ends; comparing operation handles drops the result of an earlier Init.
    handle.Completed().Add(
        [self = engine::Handle<VoxelMeshController>(this), handle](const engine::AssetOperationHandle& done) {
            // A body torn down or destroyed meanwhile (or a later load) ignores this one.
            if (self && self->m_bakedMesh && self->m_loadVoxelOpHandle == handle) {
                self->m_voxelTemplate = done.Result().As<engine::ObjectTemplate>();
                self->OnLoadVoxelCompleted();
            }
        });
}

void VoxelMeshController::OnLoadVoxelCompleted() {
    if (!m_voxelTemplate) {
        engine::Log::Error("ERROR: VoxelMeshController: OnLoadVoxelCompleted: the voxel template of '" +
                           Name() + "' did not load");
        return;
    }
    StartRoutine(WaitForMeshRoutine());
}

// Looks the renderer up again after each wait, so one removed while its skin loads ends the loop
// and is reported instead of being dereferenced.
engine::Routine VoxelMeshController::WaitForMeshRoutine() {
    // The renderer's own mesh may still be loading.
    while (Renderer() != nullptr && !Renderer()->Skin()) {
        co_await engine::NextFrame();
    }
    if (Renderer() == nullptr) {
        engine::Log::Error("ERROR: VoxelMeshController: '" + Name() + "' has no skinned mesh renderer");
        co_return;
    }
    FullingVoxel();
    EventVoxelsInited.Invoke(this);
}

void VoxelMeshController::FullingVoxel() {
    engine::SkinnedMeshRenderer& renderer = *Renderer();
    renderer.SetEnabled(true);
    m_mesh = renderer.SharedMesh();
    renderer.BakeMesh(*m_bakedMesh);
    m_colorMaterialsDictionary->clear();
    for (std::size_t v = 0; v < m_bakedMesh->Vertices().size(); ++v) {
        AddVoxel(v);
    }
    std::vector<engine::Transform*> transforms;
    for (const auto& voxel : m_voxelList) {
        if (voxel) {
            transforms.push_back(&voxel->GetTransform());
        }
    }
    m_voxelsTransforms = engine::TransformAccessArray(transforms);
    // The mesh stays on for baking but is not seen.
    if (const auto material = renderer.SharedMaterial()) {
        material->SetColor("_BaseColor", engine::Color::Clear);
    }
    CreateJobForVoxelsReposition();
}

void VoxelMeshController::AddVoxel(std::size_t vertex) {
    // Spawned as a child of this transform, so the baked vertex, which is in the renderer's space,
    // can serve directly as the local position.
    engine::GameObject* object = SpawnTemplate(m_container.lock(), *m_voxelTemplate, &GetTransform());
    auto* voxel = object != nullptr ? object->GetComponent<VoxelBase>() : nullptr;
    if (voxel == nullptr) {
        engine::Object::Destroy(object);
        return;
    }
    m_voxelList.emplace_back(voxel);
    engine::Transform& transform = voxel->GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalPosition(m_bakedMesh->Vertices()[m_vertexList.size()]);
    // The colour goes in before Setup, which picks the material from it. Without a body yet, Setup
    // is left to SetupPersonMeshRoutine.
    voxel->SetColor(ColorOf(*m_mesh, vertex));
    if (PersonMesh* body = m_personMesh.Get()) {
        voxel->Setup(body, BoneNameOf(vertex), m_colorMaterialsDictionary);
    }
    m_vertexList.push_back(m_mesh->Vertices()[m_vertexList.size()]);
}

// The empty name covers a missing renderer or skin, a vertex past the weights, a bone index past
// the bone list and a bone that no longer exists.
std::string VoxelMeshController::BoneNameOf(std::size_t vertex) const {
    const engine::SkinnedMeshRenderer* renderer = Renderer();
    const auto& skin = renderer != nullptr ? renderer->Skin() : nullptr;
    if (!skin || vertex >= skin->boneWeights.size()) {
        return {};
    }
    const auto bone = static_cast<std::size_t>(skin->boneWeights[vertex].boneIndex[0]);
    const engine::Transform* transform =
        bone < renderer->Bones().size() ? renderer->Bones()[bone].Get() : nullptr;
    return transform != nullptr ? transform->Name() : std::string();
}

void VoxelMeshController::LateUpdate() {
    // After the animators and the IK pass of this frame: the voxels show this frame's pose.
    FollowMesh();
}

void VoxelMeshController::FollowMesh() {
    engine::SkinnedMeshRenderer* renderer = Renderer();
    // Released voxels (the controller switched off) belong to physics.
    if (!Enabled() || !m_bakedMesh || !m_voxelTemplate || renderer == nullptr || m_voxelList.empty()) {
        return;
    }
    renderer->BakeMesh(*m_bakedMesh);
    CreateJobForVoxelsReposition();
}

void VoxelMeshController::CreateJobForVoxelsReposition() {
    if (m_voxelsTransforms.Length() == 0) {
        return;
    }
    // The mesh is baked in the renderer's own space and the voxels are its children: the renderer's matrix
    // puts each one on its vertex however the renderer is placed.
    RepositionTransformsJob job;
    job.ParentLocalToWorldMatrix = GetTransform().LocalToWorldMatrix();
    job.TargetPositions = &m_bakedMesh->Vertices();
    job.Run(m_voxelsTransforms);
}

// The body is remembered even while the controller is inactive, so AddVoxel can use it later. A
// running setup is stopped first, so that two never refill the colour map at once.
void VoxelMeshController::SetupPersonMesh(PersonMesh* personMesh) {
    m_personMesh = personMesh;
    if (IsActiveAndEnabled()) {
        StopRoutine(m_setupPersonMeshCoroutine);
        m_setupPersonMeshCoroutine = StartRoutine(SetupPersonMeshRoutine());
    }
}

engine::Routine VoxelMeshController::SetupPersonMeshRoutine() {
    while (m_personMesh && m_personMesh->Animator() != nullptr &&
           !m_personMesh->Animator()->IsInitialized()) {
        co_await engine::NextFrame();
    }
    PersonMesh* body = m_personMesh.Get();
    // Before the voxels are built there is no mesh to read colours from; AddVoxel then does this
    // setup itself, as the body is already stored.
    if (body == nullptr || !m_mesh) {
        co_return;
    }
    // Emptied in place, not replaced, as the voxels share this very map.
    m_colorMaterialsDictionary->clear();
    // Position i in the list is taken as the vertex number; a destroyed voxel leaves a dead
    // handle, so those after it keep their numbers.
    for (std::size_t i = 0; i < m_voxelList.size(); ++i) {
        if (VoxelBase* voxel = m_voxelList[i].Get()) {
            voxel->SetColor(ColorOf(*m_mesh, i));
            voxel->Setup(body, BoneNameOf(i), m_colorMaterialsDictionary);
        }
    }
    m_setupPersonMeshCoroutine = {};
}

void VoxelMeshController::ReleaseAllVoxels(bool isVoxelsDestroy) {
    for (const auto& handle : m_voxelList) {
        if (VoxelBase* voxel = handle.Get()) {
            if (isVoxelsDestroy) {
                voxel->GetGameObject().SetActive(false);
                engine::Object::Destroy(&voxel->GetGameObject());
            } else {
                voxel->ReleaseVoxel();
            }
        }
    }
    // Switching off stops FollowMesh from pulling released voxels back to the mesh. The list is
    // kept, so SetConstraints and DestroyAllVoxels still reach them.
    SetEnabled(false);
}

void VoxelMeshController::SetConstraints(engine::RigidbodyConstraints constraints) {
    for (const auto& voxel : m_voxelList) {
        if (voxel) {
            voxel->SetConstraints(constraints);
        }
    }
}

void VoxelMeshController::DestroyAllVoxels() {
    if (engine::SkinnedMeshRenderer* renderer = Renderer()) {
        renderer->SetEnabled(false);
    }
    // With no list to go by, the children of this transform are removed instead. Counting down
    // keeps the remaining indices valid if a child drops out during the loop: three children are
    // visited as 2, 1, 0.
    if (m_voxelList.empty()) {
        for (std::size_t i = GetTransform().ChildCount(); i-- > 0;) {
            engine::Object::Destroy(&GetTransform().GetChild(i)->GetGameObject());
        }
    }
    for (const auto& voxel : m_voxelList) {
        if (voxel) {
            voxel->GetGameObject().SetActive(false);
            engine::Object::Destroy(&voxel->GetGameObject());
        }
    }
    m_voxelList.clear();
    m_vertexList.clear();
    m_voxelsTransforms = {};
    m_colorMaterialsDictionary->clear();
}

void VoxelMeshController::TearDown() {
    // Dropped first: from here on FollowMesh returns early and a load still under way is ignored.
    // Routines stop before the voxels go, so none can go on building or recolouring them.
    m_bakedMesh.reset();
    StopAllRoutines();
    DestroyAllVoxels();
    m_loadVoxelOpHandle = {};
    m_voxelTemplate.reset();
    if (m_voxelAssetReference.IsValid()) {
        m_voxelAssetReference.ReleaseAsset();
    }
}

void VoxelMeshController::OnDestroy() {
    TearDown();
}

} // namespace game
