/*
 * Checks skinning by its results: where baked vertices land, what a camera draws, and which bounds
 * and materials a renderer reports. The fixture builds a fresh engine, two bones and a
 * three-vertex triangle, and the tests then change the pose or the renderer before they bake,
 * render or build a frame. Bones move in world space while baked vertices are expected in the
 * renderer's own space, so moving the renderer shifts the expected numbers the other way. A pose
 * has to be set before the bake or render that is meant to see it.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShadowProjection.h"
#include "engine/scene/FieldReadContext.h"
#include "engine/scene/FieldRegistry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using namespace engine;

/// A two-bone arm: the root at the origin, the elbow one unit up; vertex 0 sits two units up,
/// shared half and half, vertex 1 follows the elbow alone.
class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    SkinnedMeshRendererTest() {
        Log::SetConsoleEnabled(false);
        m_root = &GameObject::Create("Root")->GetTransform();
        m_elbow = &GameObject::Create("Elbow", m_root)->GetTransform();
        m_elbow->SetLocalPosition({0.0f, 1.0f, 0.0f});

        auto skin = std::make_shared<SkinnedMeshData>();
        skin->positions = {{0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
        BoneWeight shared;
        shared.boneIndex = {0, 1, 0, 0};
        shared.weight = {0.5f, 0.5f, 0.0f, 0.0f};
        BoneWeight elbowOnly;
        elbowOnly.boneIndex = {1, 0, 0, 0};
        elbowOnly.weight = {1.0f, 0.0f, 0.0f, 0.0f};
        // The third vertex gets a default BoneWeight; the bounds test relies on it staying with
        // the renderer instead of following a bone.
        skin->boneWeights = {shared, elbowOnly, BoneWeight{}};
        // Each bind pose undoes its bone's rest placement: the elbow's takes (0, 2, 0) to (0, 1,
        // 0) in elbow space, and the resting elbow at height 1 puts it back. Changing the elbow's
        // local position above means changing this matrix too.
        skin->bindPoses = {glm::mat4(1.0f),
                           glm::inverse(glm::translate(glm::mat4(1.0f), {0.0f, 1.0f, 0.0f}))};

        auto mesh = std::make_shared<Mesh>();
        mesh->name = "Arm";
        mesh->SetVertices(skin->positions);
        mesh->SetColors({Color::Red, Color::Green, Color::Blue});
        mesh->SetTriangles({0, 1, 2});

        m_renderer = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
        m_renderer->SetSharedMesh(mesh, skin);
        m_renderer->SetBones({m_root, m_elbow});
        m_renderer->SetRootBone(m_root);
        m_renderer->SetSharedMaterials({std::make_shared<Material>("Lit/VertexColor")});
    }

    // Declared first, so the engine exists before the constructor body creates the first
    // GameObject.
    Engine m_engine;
    Transform* m_root = nullptr;
    Transform* m_elbow = nullptr;
    SkinnedMeshRenderer* m_renderer = nullptr;
};

// Compares with a tolerance because a 90 degree rotation leaves small rounding errors in floats.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(SkinnedMeshRendererTest, BakedVertexMatchesTheHandComputedBlend) {
    // Bending the elbow 90 degrees about Z takes its end from (0, 2) to (-1, 1); the shared vertex
    // lands half way between that and where the root leaves it.
    m_elbow->SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    struct Case {
        glm::vec3 rendererPosition;
        glm::vec3 shared;
        glm::vec3 elbowOnly;
    };
    // The second case moves the renderer but not the bones. The shared vertex stays at world x
    // -0.5, which is -0.5 - 3 = -3.5 as seen from the renderer, and the elbow's vertex goes from
    // -1 to -4.
    for (const Case& c :
         {Case{{0, 0, 0}, {-0.5f, 1.5f, 0}, {-1, 1, 0}}, Case{{3, 0, 0}, {-3.5f, 1.5f, 0}, {-4, 1, 0}}}) {
        m_renderer->GetTransform().SetPosition(c.rendererPosition);
        Mesh baked;
        m_renderer->BakeMesh(baked);
        ASSERT_EQ(baked.Vertices().size(), 3u);
        ExpectNear(baked.Vertices()[0], c.shared);
        ExpectNear(baked.Vertices()[1], c.elbowOnly);
        // Colours and triangles have to come through the bake unchanged, since only positions
        // depend on the pose.
        EXPECT_EQ(baked.Colors()[1], Color::Green);
        EXPECT_EQ(baked.Triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    }
}

TEST_F(SkinnedMeshRendererTest, VerticesOfADestroyedBoneStayAtTheirBindPosition) {
    m_elbow->SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    m_renderer->SetBones({m_root, m_elbow});
    // The elbow is bent before it is destroyed, so a leftover pose would show as (-1, 1, 0) and
    // not as the bind position. The fixture's m_elbow must not be used after this line.
    Object::DestroyImmediate(&m_elbow->GetGameObject());
    Mesh baked;
    m_renderer->BakeMesh(baked);
    ExpectNear(baked.Vertices()[1], {0.0f, 2.0f, 0.0f});
}

TEST_F(SkinnedMeshRendererTest, DrawnLikeAMeshRendererAndBakedOnlyWhenSeen) {
    GameObject* cameraObject = GameObject::Create("Main");
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    m_elbow->SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    NullRenderer renderer;
    m_engine.System<RenderSystem>().Render(renderer);
    EXPECT_EQ(renderer.FindCamera(camera->Id())->meshDraws, 1u);
    ExpectNear(m_renderer->BakedMesh().Vertices()[0], {-0.5f, 1.5f, 0.0f});

    // glm::quat takes w first, so this is the identity and straightens the arm. A new bake would
    // put vertex 0 at (0, 2, 0), which is how the check below can tell that none took place.
    m_elbow->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    m_renderer->GetGameObject().SetLayer(5);
    // Clears just bit 5, the layer the renderer was moved to, so the mask alone hides it.
    camera->SetCullingMask(~(1u << 5));
    m_engine.System<RenderSystem>().Render(renderer);
    EXPECT_EQ(renderer.FindCamera(camera->Id())->meshDraws, 0u);
    // Not rebaked while unseen: the last pose stays.
    ExpectNear(m_renderer->BakedMesh().Vertices()[0], {-0.5f, 1.5f, 0.0f});

    m_renderer->SetEnabled(false);
    // The full mask makes layer 5 visible again, leaving the disabled renderer as the reason for
    // zero draws.
    camera->SetCullingMask(~0u);
    m_engine.System<RenderSystem>().Render(renderer);
    EXPECT_EQ(renderer.FindCamera(camera->Id())->meshDraws, 0u);
}

TEST_F(SkinnedMeshRendererTest, BakingWithoutASkinSaysWhichRenderer) {
    LogCapture log;
    m_renderer->SetSharedMesh(nullptr, nullptr);
    // Starts from a filled mesh so that the empty result proves the failed bake clears its output
    // and does not leave old geometry behind.
    Mesh baked = Mesh::Cube();
    m_renderer->BakeMesh(baked);
    EXPECT_TRUE(baked.Vertices().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Body'"));
}

TEST_F(SkinnedMeshRendererTest, MaterialsAndBonesAreAuthoredFromSceneFields) {
    FieldReadContext context("body.json");
    ASSERT_TRUE(FieldRegistry::Instance().ReadObject(
        *TypeRegistry::Instance().Find<SkinnedMeshRenderer>(), m_renderer,
        nlohmann::json::parse(R"({"materials": [{"shader": "Lit/VertexColor", "color": "#FF0000"}, {}],
                                  "bones": [null], "rootBone": null})"),
        context))
        << context.Error();
    // The empty object in the list still yields a material, and the null bone below still keeps
    // its slot, so list positions stay in step with the bone indices of a skin.
    ASSERT_EQ(m_renderer->SharedMaterials().size(), 2u);
    EXPECT_EQ(m_renderer->SharedMaterial()->GetColor("_BaseColor", Color::White), Color::Red);
    ASSERT_EQ(m_renderer->Bones().size(), 1u);
    // The fixture had set a root bone, so null in the scene data must overwrite it.
    EXPECT_EQ(m_renderer->RootBone(), nullptr);
}

} // namespace

namespace {

TEST_F(SkinnedMeshRendererTest, WorldBoundsFollowTheBonesAndMaterialsAreCopiedPerRenderer) {
    // The bent arm's two skinned vertices follow the bones; the unweighted one stays with the renderer,
    // which stands turned at (3, 0, 0). The box is tight in world axes.
    m_elbow->SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    m_renderer->GetTransform().SetPosition({3, 0, 0});
    m_renderer->GetTransform().SetRotation(Euler(0, 40, 0));
    // The corners come from (-0.5, 1.5, 0), (-1, 1, 0) and the unweighted vertex at (3, 0, 0).
    // Turning a local box by the renderer's 40 degrees would give it depth in z, which the zero z
    // values rule out.
    const Bounds bounds = m_renderer->WorldBounds();
    ExpectNear(bounds.Min(), {-1, 0, 0});
    ExpectNear(bounds.Max(), {3, 1.5f, 0});
    // As a renderer, it reports through the base the UI framing and silhouettes read.
    const Renderer& base = *m_renderer;
    ExpectNear(base.WorldBounds().Center(), bounds.Center());

    // Keeps the original material in hand, because GetMaterial gives the renderer its own copy and
    // SharedMaterial returns that copy from then on.
    const std::shared_ptr<Material> shared = m_renderer->SharedMaterial();
    m_renderer->GetMaterial()->SetFloat("MaskWeight", 1.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("MaskWeight"), 0.0f);
    EXPECT_NE(m_renderer->SharedMaterial(), shared);
    EXPECT_FLOAT_EQ(m_renderer->SharedMaterial()->GetFloat("MaskWeight"), 1.0f);

    // A renderer told not to cast stays out of the shadow map.
    GameObject::Create("Main")->AddComponent<Camera>();
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->shadows = LightShadows::Soft;
    m_renderer->SetShadowCasting(false);
    RenderFrame frame;
    m_engine.System<RenderSystem>().BuildFrame(frame);
    // The mesh is still in the frame for drawing; turning casting off affects the shadow pass
    // alone.
    ASSERT_EQ(frame.meshes.size(), 1u);
    EXPECT_FALSE(frame.meshes[0].castShadows);
    EXPECT_FALSE(ShadowProjection::Casts(frame.meshes[0]));
}

} // namespace
