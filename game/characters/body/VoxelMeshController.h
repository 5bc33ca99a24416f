#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AssetOperationHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TransformAccessArray.h"
#include "engine/di/IInjectable.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Mesh.h"
#include "engine/routines/RoutineHandle.h"
#include "game/characters/body/VoxelBase.h"

namespace engine {
class DiContainer;
class ObjectTemplate;
class SkinnedMeshRenderer;
} // namespace engine

namespace game {

class PersonMesh;

/// Turns one skinned mesh (a body part) into voxel objects, one per vertex, and keeps them on the baked
/// mesh every frame through one parallel job over their transforms. It sits on the skinned renderer's
/// object; the voxels are its children. The renderer stays on for baking with a fully transparent look.
class VoxelMeshController : public engine::Behaviour, public engine::IInjectable {
public:
    engine::Event<VoxelMeshController*> EventVoxelsInited;

    void InjectDependencies(engine::DiContainer& container) override;

    /// Loads the voxel template; once it (and the renderer's mesh) is there, builds the voxels and raises
    /// EventVoxelsInited.
    void Init();
    /// Remembers the body and, once its animator is ready, gives every voxel its bone and colour.
    void SetupPersonMesh(PersonMesh* personMesh);
    /// Every voxel destroyed, or released into physics; the voxels stop following the mesh.
    void ReleaseAllVoxels(bool isVoxelsDestroy);
    void SetConstraints(engine::RigidbodyConstraints constraints);
    /// What destruction does, for a body brought back: voxels destroyed, the template given back.
    void TearDown();
    /// Bakes the mesh in its current pose and puts every voxel on its vertex (what each frame does).
    void FollowMesh();

    const std::vector<engine::Handle<VoxelBase>>& VoxelList() const { return m_voxelList; }
    /// Rest-pose vertex of each voxel.
    const std::vector<glm::vec3>& VertexList() const { return m_vertexList; }
    engine::SkinnedMeshRenderer* Renderer() const;
    bool IsVoxelTemplateLoaded() const { return m_voxelTemplate != nullptr; }

    engine::AssetReference m_voxelAssetReference;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnLoadVoxelCompleted();
    engine::Routine WaitForMeshRoutine();
    engine::Routine SetupPersonMeshRoutine();
    void FullingVoxel();
    void AddVoxel(std::size_t vertex);
    void CreateJobForVoxelsReposition();
    void DestroyAllVoxels();
    /// The first bone of a vertex's weights, by name; empty without one.
    std::string BoneNameOf(std::size_t vertex) const;

    std::vector<glm::vec3> m_vertexList;
    std::vector<engine::Handle<VoxelBase>> m_voxelList;
    std::shared_ptr<engine::Mesh> m_mesh;
    std::unique_ptr<engine::Mesh> m_bakedMesh;
    engine::AssetOperationHandle m_loadVoxelOpHandle;
    std::shared_ptr<const engine::ObjectTemplate> m_voxelTemplate;
    engine::TransformAccessArray m_voxelsTransforms;
    engine::Handle<PersonMesh> m_personMesh;
    engine::RoutineHandle m_setupPersonMeshCoroutine;
    std::shared_ptr<ColorMaterials> m_colorMaterialsDictionary = std::make_shared<ColorMaterials>();
    std::weak_ptr<engine::DiContainer> m_container;
};

} // namespace game
