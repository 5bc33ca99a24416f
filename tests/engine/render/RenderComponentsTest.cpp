/*
 * Checks how scene components become a render frame: mesh renderers turn into single meshes or
 * instanced cube batches, lights into the frame's light, and cameras into an ordered list. The
 * fixture owns the engine, one cube mesh and two shared materials, and its helpers build objects
 * from them. A test changes components and builds or renders again, because the changes become
 * visible in the next frame and not in one already built.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The materials are shared between renderers on purpose: tests change one renderer's own copy
// through GetMaterial and then check that the shared one stayed as it was.
class RenderComponentsTest : public ::testing::Test {
protected:
    RenderComponentsTest() {
        Log::SetConsoleEnabled(false);
        // Green is the start colour of voxels that have no copy of their own, which makes the
        // single red one countable.
        m_voxel->SetColor("ColorStart", Color::Green);
    }

    Camera& AddCamera(const std::string& name, const glm::vec3& position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return *object->AddComponent<Camera>();
    }

    MeshRenderer& AddRenderer(const std::string& name, std::shared_ptr<Material> material, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->AddComponent<MeshFilter>()->SetSharedMesh(m_cube);
        auto* renderer = object->AddComponent<MeshRenderer>();
        // The pointer is moved in as the shared material; it may be null, which is how a renderer
        // without a material is made.
        renderer->SetSharedMaterial(std::move(material));
        return *renderer;
    }

    Engine m_engine;
    std::shared_ptr<Mesh> m_cube = std::make_shared<Mesh>(Mesh::Cube());
    std::shared_ptr<Material> m_lit = std::make_shared<Material>("Lit/VertexColor");
    std::shared_ptr<Material> m_voxel = std::make_shared<Material>("Voxel/Instanced");
};

TEST_F(RenderComponentsTest, VoxelRenderersShareOneInstancedBatchWithTheirOwnValues) {
    AddCamera("Main", {0, 0, -10});
    std::vector<MeshRenderer*> voxels;
    for (int i = 0; i < 50; ++i) {
        voxels.push_back(&AddRenderer("Voxel" + std::to_string(i), m_voxel, 9));
    }
    // One voxel turns invulnerable on its own copy of the material.
    voxels[7]->GetMaterial()->SetFloat("Transition", 0.5f);
    // GetMaterial gives this renderer its own copy, so voxels 7 and 8 no longer hold the same
    // material object as the other 48. They must still join the one batch, because the transition
    // and the start colour travel with the instance.
    voxels[8]->GetMaterial()->SetColor("ColorStart", Color::Red);
    AddRenderer("Body", m_lit);
    RenderFrame frame;
    m_engine.System<RenderSystem>().BuildFrame(frame);
    ASSERT_EQ(frame.cubeBatches.size(), 1u);
    const auto& instances = frame.cubeBatches[0].instances;
    ASSERT_EQ(instances.size(), 50u);
    EXPECT_EQ(frame.cubeBatches[0].layer, 9);
    EXPECT_EQ(std::count_if(instances.begin(), instances.end(),
                            [](const CubeInstance& c) { return c.transition == 0.5f; }),
              1);
    EXPECT_EQ(std::count_if(instances.begin(), instances.end(),
                            [](const CubeInstance& c) { return c.color == Color::Red; }),
              1);
    // The lit body is drawn as a mesh of its own and stays out of the cube batches.
    EXPECT_EQ(frame.meshes.size(), 1u);
    // The shared material kept its values.
    EXPECT_FLOAT_EQ(m_voxel->GetFloat("Transition"), 0.0f);
    // Had GetMaterial handed out the shared material, red would have reached the other voxels too.
    EXPECT_EQ(m_voxel->GetColor("ColorStart"), Color::Green);

    // A different look is a different batch; destroyed and disabled voxels leave it.
    voxels[3]->GetMaterial()->SetColor("_BaseColor", Color::Gray);
    Object::DestroyImmediate(&voxels[0]->GetGameObject());
    voxels[1]->SetEnabled(false);
    // The same frame object is filled again, so what the first build left in it must not be
    // counted. Of 50 voxels one is destroyed and one disabled, which leaves 48: voxel 3 alone in
    // its batch and 47 in the other.
    m_engine.System<RenderSystem>().BuildFrame(frame);
    ASSERT_EQ(frame.cubeBatches.size(), 2u);
    EXPECT_EQ(frame.cubeBatches[0].instances.size() + frame.cubeBatches[1].instances.size(), 48u);
}

TEST_F(RenderComponentsTest, AMeshFilterAddedOrRemovedLaterIsSeenByTheNextFrame) {
    AddCamera("Main", {0, 0, -10});
    GameObject* object = GameObject::Create("Late");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(m_lit);
    RenderSystem& system = m_engine.System<RenderSystem>();
    RenderFrame frame;
    system.BuildFrame(frame);
    EXPECT_TRUE(frame.meshes.empty());
    // Without a filter there is no mesh to measure, and the bounds collapse to zero size instead
    // of failing.
    EXPECT_EQ(renderer->WorldBounds().Size(), glm::vec3(0.0f));

    auto* filter = object->AddComponent<MeshFilter>();
    filter->SetSharedMesh(m_cube);
    system.BuildFrame(frame);
    EXPECT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(renderer->WorldBounds().Size(), glm::vec3(1.0f));

    // The filter goes while its renderer stays alive, so the renderer must drop its link to it;
    // the null check at the end proves that no stale pointer is kept.
    Object::DestroyImmediate(filter);
    system.BuildFrame(frame);
    EXPECT_TRUE(frame.meshes.empty());
    EXPECT_EQ(renderer->Filter(), nullptr);
}

TEST_F(RenderComponentsTest, FramesWithoutObjectDrawsKeepTheCamerasAndTheLight) {
    AddCamera("Main", {0, 0, -10});
    AddRenderer("Voxel", m_voxel);
    AddRenderer("Body", m_lit);
    GameObject::Create("Sun")->AddComponent<Light>()->intensity = 0.8f;
    RenderSystem& system = m_engine.System<RenderSystem>();
    // Switches off meshes and cube batches only; cameras and light must still be filled in.
    // Turning it on again brings both draws back without touching the objects.
    system.SetBuildsObjectDraws(false);
    RenderFrame frame;
    system.BuildFrame(frame);
    EXPECT_TRUE(frame.meshes.empty());
    EXPECT_TRUE(frame.cubeBatches.empty());
    EXPECT_EQ(frame.cameras.size(), 1u);
    EXPECT_FLOAT_EQ(frame.light.intensity, 0.8f);

    system.SetBuildsObjectDraws(true);
    system.BuildFrame(frame);
    EXPECT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.cubeBatches.size(), 1u);
}

TEST_F(RenderComponentsTest, CameraFollowsItsTransformAndMapsPoints) {
    Camera& camera = AddCamera("Main", {0, 2, -10});
    camera.GetGameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), &camera);
    // The expected numbers follow from this size: a point straight ahead lands at the centre, 400
    // / 2 = 200 and 800 / 2 = 400, and z is its distance from the camera, 0 - (-10) = 10.
    m_engine.System<RenderSystem>().SetScreenSize({400, 800});
    const glm::vec3 screen = camera.WorldToScreenPoint({0, 2, 0});
    EXPECT_NEAR(screen.x, 200.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 400.0f, 1e-3f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
    camera.GetTransform().SetPosition({5, 2, -10});
    // The camera moved 5 to the right, so the same point now appears left of the centre.
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, 0}).x, 200.0f);
    // A ray through the screen's centre runs along the camera's forward axis, which is +z for an
    // unrotated camera wherever it stands.
    const Ray ray = camera.ScreenPointToRay({200.0f, 400.0f});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
    // A disabled camera no longer counts as the main one, although its object and tag remain.
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderComponentsTest, OverlayStackOrderAndDestroyedOverlays) {
    Camera& main = AddCamera("Main", {0, 0, -10});
    Camera& map = AddCamera("Map", {0, 0, -10});
    Camera& ui = AddCamera("Ui", {0, 0, -10});
    map.SetRenderType(CameraRenderType::Overlay);
    ui.SetRenderType(CameraRenderType::Overlay);
    main.AddToStack(ui);
    // Inserting at index 0 puts the map before the overlay added earlier, so the stack order
    // decides and not the order of the calls.
    main.InsertInStack(0, map);
    NullRenderer renderer;
    m_engine.System<RenderSystem>().Render(renderer);
    std::vector<std::string> order;
    for (const auto& record : renderer.LastFrame().cameras) {
        order.push_back(record.name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Main", "Map", "Ui"}));

    Object::DestroyImmediate(&map.GetGameObject());
    // Removal must find the live overlay behind the dead entry. Adding it again leaves two
    // entries, one of them dead, while just the base camera and this overlay are drawn.
    EXPECT_TRUE(main.RemoveFromStack(ui));
    main.AddToStack(ui);
    m_engine.System<RenderSystem>().Render(renderer);
    ASSERT_EQ(renderer.LastFrame().cameras.size(), 2u);
    EXPECT_EQ(renderer.LastFrame().cameras[1].name, "Ui");
    EXPECT_EQ(main.CameraStack().size(), 2u); // the destroyed one reads as null until removed
}

TEST_F(RenderComponentsTest, LightMaterialsAndBounds) {
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetForward({0, -1, 0});
    auto* light = sun->AddComponent<Light>();
    light->intensity = 0.7f;
    MeshRenderer& body = AddRenderer("Body", m_lit);
    body.GetTransform().SetPosition({3, 0, 0});
    body.GetTransform().SetLocalScale({2, 2, 2});
    RenderFrame frame;
    m_engine.System<RenderSystem>().BuildFrame(frame);
    EXPECT_NEAR(frame.light.direction.y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(frame.light.intensity, 0.7f);
    // A unit cube scaled by 2 reaches 1 to each side of its centre at (3, 0, 0), so x runs from 2
    // to 4 and y and z from -1 to 1.
    EXPECT_EQ(body.WorldBounds().Min(), glm::vec3(2, -1, -1));
    EXPECT_EQ(body.WorldBounds().Max(), glm::vec3(4, 1, 1));

    Material* own = body.GetMaterial();
    EXPECT_NE(own, m_lit.get());
    EXPECT_EQ(body.GetMaterial(), own); // the copy is made once
    own->SetColor("_BaseColor", Color::Red);
    // The colour was set on the copy, so the shared material must not even have gained the
    // property.
    EXPECT_FALSE(m_lit->HasProperty("_BaseColor"));

    // Capturing has to start before the call that logs, or the message would be missed.
    LogCapture log;
    MeshRenderer& bare = AddRenderer("Bare", nullptr);
    bare.SetSharedMaterials({});
    EXPECT_EQ(bare.GetMaterial(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Bare' has no material"));
}

} // namespace
