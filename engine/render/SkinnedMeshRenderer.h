#pragma once

#include <memory>
#include <vector>

#include "engine/anim/SkinnedMeshBake.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrameSource.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem;
class SkinnedMeshAsset;

/// Draws a mesh deformed by bone transforms. The shared mesh gives triangles, colours and uvs; its
/// skin gives the bind positions and normals, up to four bone weights per vertex and one bind pose per
/// bone (bone i of the skin is Bones()[i]). While enabled and seen by a camera it is baked on the CPU
/// each frame and drawn like a MeshRenderer; a first material whose "_BaseColor" is fully transparent
/// draws nothing (the mesh may still be baked by hand).
class SkinnedMeshRenderer : public Renderer, public RenderFrameSource {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_sharedMesh; }
    const std::shared_ptr<const SkinnedMeshData>& Skin() const { return m_skin; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<const SkinnedMeshData> skin);

    /// Takes a content mesh and binds its bones by name: below the root bone when one is set, else below
    /// the renderer's parent. A bone not found is logged with its name ("failed to get bone: ") and its
    /// vertices stay where they were bound.
    void SetMesh(std::shared_ptr<const SkinnedMeshAsset> asset);
    /// The content mesh in use, or null.
    const std::shared_ptr<const SkinnedMeshAsset>& MeshAsset() const { return m_meshAsset; }
    /// The content mesh the renderer loads when it awakes, through the reference's database; it is used at
    /// once when already loaded, otherwise when the load completes.
    void SetMeshReference(AssetReference reference) { m_meshReference = std::move(reference); }
    const AssetReference& MeshReference() const { return m_meshReference; }

    const std::vector<Handle<Transform>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Handle<Transform>> bones) { m_bones = std::move(bones); }
    Transform* RootBone() const { return m_rootBone.Get(); }
    void SetRootBone(Transform* bone) { m_rootBone = bone; }

    /// Writes the mesh in its current pose into out: vertices and normals relative to this renderer
    /// (with useScale its scale stays in the vertices), colours, first uv channel and triangles of the
    /// shared mesh.
    /// A destroyed bone leaves its vertices at their bind position. Without a mesh and skin, out is
    /// cleared and an error names the renderer.
    void BakeMesh(Mesh& out, bool useScale = false) const;

    /// The mesh baked for the last frame drawn.
    const Mesh& BakedMesh() const { return m_baked; }

    /// The box around the mesh in its current pose (baked for the call); an empty box at the object's
    /// position without a mesh and skin.
    Bounds WorldBounds() const override;

    void AppendToFrame(RenderFrame& frame) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Mesh> m_sharedMesh;
    std::shared_ptr<const SkinnedMeshData> m_skin;
    std::shared_ptr<const SkinnedMeshAsset> m_meshAsset;
    AssetReference m_meshReference;
    std::vector<Handle<Transform>> m_bones;
    Handle<Transform> m_rootBone;
    Mesh m_baked;
    RenderSystem* m_system = nullptr;
};

} // namespace engine
