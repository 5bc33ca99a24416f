/*
 * Poses a skinned mesh on the CPU and submits the result to the frame as ordinary mesh draws. The
 * mesh and skin arrive either directly or through an asset, whose bones are looked up by name; a
 * mesh reference is loaded on Awake and ends in the same SetMesh call. While enabled, the renderer
 * is registered with the render system as a frame source, and AppendToFrame bakes the current pose
 * into a mesh it owns. BakeMesh does the posing for both drawing and bounds, reading the bone
 * transforms afresh on each call.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/assets/AssetOperationHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshAsset.h"

namespace engine {
namespace {

const auto skinnedMeshRendererType = TypeRegistration<SkinnedMeshRenderer>("SkinnedMeshRenderer")
                                         .FullName("Engine.SkinnedMeshRenderer")
                                         .Base<Renderer>();

/// Whether any camera of the frame draws the layer.
bool SeenByACamera(const RenderFrame& frame, int layer) {
    // Bit number layer of the mask decides: for layer 3, a mask of 8 shifts down to 1 and draws
    // it, while a mask of 7 shifts to 0 and does not.
    return std::any_of(frame.cameras.begin(), frame.cameras.end(),
                       [layer](const CameraView& camera) { return (camera.cullingMask >> layer) & 1u; });
}

} // namespace

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh,
                                        std::shared_ptr<const SkinnedMeshData> skin) {
    m_sharedMesh = std::move(mesh);
    m_skin = std::move(skin);
}

// Bones are looked up once, here, so a root bone set afterwards does not change them until the
// next SetMesh. Null drops the mesh, skin and bones but keeps the root bone.
void SkinnedMeshRenderer::SetMesh(std::shared_ptr<const SkinnedMeshAsset> asset) {
    m_meshAsset = std::move(asset);
    if (!m_meshAsset) {
        SetSharedMesh(nullptr, nullptr);
        m_bones.clear();
        return;
    }
    SetSharedMesh(m_meshAsset->mesh, m_meshAsset->skin);
    const Transform* root = RootBone();
    if (root == nullptr) {
        // Starting at the parent lets the search reach bones that are siblings of the renderer; a
        // renderer without a parent searches its own subtree.
        root = GetTransform().Parent() != nullptr ? GetTransform().Parent() : &GetTransform();
    }
    std::vector<std::string> missing;
    m_bones = m_meshAsset->FindBones(*root, missing);
    for (const std::string& name : missing) {
        Log::Error("SkinnedMeshRenderer '" + Name() + "': failed to get bone: " + name);
    }
}

void SkinnedMeshRenderer::Awake() {
    // Without a usable reference, a mesh set by hand stays as it is.
    if (!m_meshReference.RuntimeKeyIsValid()) {
        return;
    }
    const AssetOperationHandle handle =
        m_meshReference.LoadAssetAsync(TypeRegistry::Instance().Find<SkinnedMeshAsset>());
    if (!handle.IsValid()) {
        return;
    }
    if (handle.IsDone()) {
        SetMesh(handle.Result().As<SkinnedMeshAsset>());
        return;
    }
    // Captures a handle and not the bare pointer, because the renderer may be destroyed before the
    // load completes; the callback then does nothing.
    handle.Completed().Add([self = Handle<SkinnedMeshRenderer>(this)](const AssetOperationHandle& done) {
        if (self && done.Result().IsValid()) {
            self->SetMesh(done.Result().As<SkinnedMeshAsset>());
        }
    });
}

// Gives back the asset that Awake loaded through the reference.
void SkinnedMeshRenderer::OnDestroy() {
    if (m_meshReference.IsValid()) {
        m_meshReference.ReleaseAsset();
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out, bool useScale) const {
    if (!m_sharedMesh || !m_skin) {
        Log::Error("SkinnedMeshRenderer::BakeMesh: '" + Name() + "' has no shared mesh with a skin");
        out.Clear();
        return;
    }
    const glm::mat4& rendererWorld = GetTransform().LocalToWorldMatrix();
    std::vector<glm::mat4> boneWorld(m_bones.size());
    for (std::size_t b = 0; b < m_bones.size(); ++b) {
        if (const Transform* bone = m_bones[b].Get()) {
            boneWorld[b] = bone->LocalToWorldMatrix();
        } else if (b < m_skin->bindPoses.size()) {
            // Undoing the bind pose where the renderer is keeps the vertices where they were bound.
            boneWorld[b] = rendererWorld * glm::inverse(m_skin->bindPoses[b]);
        }
    }
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    BakeSkinnedMesh(*m_skin, boneWorld, rendererWorld, useScale, positions, normals);

    // Cleared only after the pose is computed, so nothing of out's earlier content remains. Out
    // must not be the shared mesh, whose colours, uvs and triangles are still read below.
    out.Clear();
    out.name = m_sharedMesh->name + " (Baked)";
    out.SetVertices(std::move(positions));
    out.SetNormals(std::move(normals));
    out.SetColors(m_sharedMesh->Colors());
    out.SetUvs(0, m_sharedMesh->Uvs(0));
    // Submeshes keep their numbers, so submesh s of the baked mesh still takes material s when
    // drawn.
    out.SetSubMeshCount(m_sharedMesh->SubMeshCount());
    for (int s = 0; s < m_sharedMesh->SubMeshCount(); ++s) {
        out.SetTriangles(m_sharedMesh->Triangles(s), s);
    }
    out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!m_sharedMesh || !m_skin) {
        return Bounds(GetTransform().Position(), glm::vec3(0.0f));
    }
    // Each call costs a full bake. It goes into a local mesh because frame entries point at
    // m_baked.
    Mesh posed;
    BakeMesh(posed, false);
    // Boxed vertex by vertex in world space: a box of the renderer's own axes would grow when turned.
    const glm::mat4& world = GetTransform().LocalToWorldMatrix();
    Bounds bounds(GetTransform().Position(), glm::vec3(0.0f));
    for (std::size_t v = 0; v < posed.Vertices().size(); ++v) {
        const glm::vec3 point(world * glm::vec4(posed.Vertices()[v], 1.0f));
        // The first vertex replaces the starting box, so the object's position does not stretch
        // it: vertices from x 5 to 6 on an object at 0 give 5 to 6, not 0 to 6. A mesh without
        // vertices keeps the empty box.
        if (v == 0) {
            bounds = Bounds(point, glm::vec3(0.0f));
        } else {
            bounds.Encapsulate(point);
        }
    }
    return bounds;
}

void SkinnedMeshRenderer::AppendToFrame(RenderFrame& frame) {
    const int layer = GetGameObject().Layer();
    const Material* first = MaterialFor(0);
    // These tests come before the bake so that an undrawn renderer skips its cost. A null first
    // material does not stop drawing.
    if (!m_sharedMesh || !m_skin || SharedMaterials().empty() || !SeenByACamera(frame, layer) ||
        (first != nullptr && MaterialLook::BaseColor(first).a <= 0.0f)) {
        return;
    }
    // Baked without the renderer's scale in the vertices, because the world matrix passed with
    // each draw carries it.
    BakeMesh(m_baked, false);
    const glm::mat4& world = GetTransform().LocalToWorldMatrix();
    for (int s = 0; s < m_baked.SubMeshCount(); ++s) {
        // The frame holds a pointer to m_baked, so the renderer must outlive the frame's use and
        // must not bake into it again before then.
        frame.meshes.push_back({&m_baked, MaterialFor(s), world, layer, s, ShadowCasting()});
    }
}

void SkinnedMeshRenderer::OnEnable() {
    // With no current engine nothing is registered, m_system stays null and OnDisable has nothing
    // to undo.
    if (Engine* engine = Engine::Current()) {
        m_system = &engine->System<RenderSystem>();
        m_system->AddSource(*this);
    }
}

void SkinnedMeshRenderer::OnDisable() {
    if (m_system != nullptr) {
        // Uses the system remembered on enabling, so removal does not depend on an engine still
        // being current.
        m_system->RemoveSource(*this);
        m_system = nullptr;
    }
}

} // namespace engine
