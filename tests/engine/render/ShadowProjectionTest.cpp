/*
 * Checks the projection that fits a shadow map to a camera's view, first as plain geometry and
 * then through the render system. The geometry tests make a projection, send world points through
 * its matrix and ask whether they land inside the clip cube. The fixture tests build a small lit
 * scene and read from the null renderer whether a shadow map was used and how many casters it had.
 */
#include "engine/render/ShadowProjection.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace engine;

// Sets just the place and direction; clip planes and field of view keep their defaults. The two
// points must differ, or there is no direction to look in.
CameraView Looking(const glm::vec3& position, const glm::vec3& target) {
    CameraView camera;
    camera.position = position;
    camera.rotation = LookRotation(target - position);
    return camera;
}

// Takes a world point to the map's normalised coordinates, where -1 to 1 on an axis is covered by
// the map.
glm::vec3 Clip(const ShadowProjection& shadow, const glm::vec3& world) {
    const glm::vec4 clip = shadow.viewProjection * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

// Depth is tested from -1 to 1 like the other axes, so a point too near or too far along the light
// counts as outside as well.
bool Inside(const glm::vec3& clip) {
    return std::abs(clip.x) <= 1.0f && std::abs(clip.y) <= 1.0f && std::abs(clip.z) <= 1.0f;
}

TEST(ShadowProjectionTest, TheMapCoversTheViewOutToTheShadowDistanceAndCastersTowardsTheLight) {
    const CameraView camera = Looking({0, 6, -8}, {0, 0, 0});
    const float aspect = 540.0f / 960.0f;
    const auto shadow = ShadowProjection::Make(camera, aspect, {0.3f, -1.0f, 0.5f}, 35.0f, 2048);
    ASSERT_TRUE(shadow.has_value());
    EXPECT_FLOAT_EQ(shadow->distance, 35.0f);
    // Every corner of the view between the near plane and the shadow distance is in the map.
    CameraView slice = camera;
    // Cutting the far plane back to the shadow distance makes the slice's corners the exact limit
    // the map has to cover. The inverse of projection times view then leads from clip corners to
    // world points.
    slice.farClip = 35.0f;
    const glm::mat4 toWorld = glm::inverse(slice.ProjectionMatrix(aspect) * slice.ViewMatrix());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index pick the signs: corner 5 is binary 101 and gives (1, -1, 1),
        // so 0 to 7 visits each corner once.
        const glm::vec4 ndc((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                            (corner & 4) ? 1.0f : -1.0f, 1.0f);
        // The inverse of a perspective projection leaves w different from 1, so the point has to
        // be divided by w before it is used.
        const glm::vec4 world = toWorld * ndc;
        EXPECT_TRUE(Inside(Clip(*shadow, glm::vec3(world) / world.w))) << corner;
    }
    // A caster 40 units up the light's way from the view's centre still casts; twice as far does not.
    const glm::vec3 towardsLight = -glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
    EXPECT_TRUE(Inside(Clip(*shadow, shadow->center + towardsLight * (shadow->radius + 40.0f))));
    EXPECT_FALSE(Inside(Clip(*shadow, shadow->center + towardsLight * (shadow->radius + 80.0f))));

    // Moving the camera by less than a texel leaves the map where it was, so shadows do not crawl.
    const float texel = 2.0f * shadow->light.orthographicSize / 2048.0f;
    CameraView moved = camera;
    moved.position.x += texel * 0.01f;
    const auto still = ShadowProjection::Make(moved, aspect, {0.3f, -1.0f, 0.5f}, 35.0f, 2048);
    const glm::vec3 a = Clip(*shadow, {1, 0, 1});
    const glm::vec3 b = Clip(*still, {1, 0, 1});
    // Turns -1 to 1 into 0 to 2048 texels: adding 1 gives 0 to 2, and half the map's width scales
    // it.
    const float ax = (a.x + 1.0f) * 1024.0f;
    const float bx = (b.x + 1.0f) * 1024.0f;
    // A shift by whole texels passes as well, since even a tiny move can cross a snapping step. A
    // fraction of a texel fails, as it would change how edges fall on the texels and make them
    // shimmer.
    EXPECT_NEAR(ax - bx, std::round(ax - bx), 1e-2f);

    // No distance to cover, or a light without a direction, yields no projection at all, so a
    // caller has to test the result before using it.
    EXPECT_FALSE(ShadowProjection::Make(camera, aspect, {0.3f, -1.0f, 0.5f}, 0.0f, 2048).has_value());
    EXPECT_FALSE(ShadowProjection::Make(camera, aspect, glm::vec3(0.0f), 35.0f, 2048).has_value());
}

TEST(ShadowProjectionTest, TheMapShrinksToTheCastersInWholeSteps) {
    const CameraView camera = Looking({0, 6, -8}, {0, 0, 0});
    const glm::vec3 light{0.3f, -1.0f, 0.5f};
    const auto whole = ShadowProjection::Make(camera, 0.5625f, light, 35.0f, 1024);
    const Bounds persons(glm::vec3(0, 1, 0), glm::vec3(10, 2, 1));
    const auto fitted = ShadowProjection::Make(camera, 0.5625f, light, 35.0f, 1024, persons);
    ASSERT_TRUE(whole && fitted);
    // A power-of-two share of the whole map's size, no smaller than the casters need.
    const float share = fitted->light.orthographicSize / whole->light.orthographicSize;
    // A share of 0.25 has the logarithm -2 and passes; 0.3 gives about -1.74 and fails. Together
    // with the limit below, the share can be 0.25 at most.
    EXPECT_NEAR(std::log2(share), std::round(std::log2(share)), 1e-4f);
    EXPECT_LT(share, 0.5f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        // Shrinking must not cut the casters: centre plus signed extents visits the box's eight
        // corners.
        EXPECT_TRUE(Inside(Clip(*fitted, persons.Center() + persons.Extents() * sign))) << corner;
    }
    // Casters moving a little keep the texel size; casters far outside the view give no map.
    const auto moved = ShadowProjection::Make(camera, 0.5625f, light, 35.0f, 1024,
                                              Bounds(glm::vec3(0.7f, 1, 0), glm::vec3(10, 2, 1)));
    // Growing in steps keeps the size, and with it the texel grid, the same for a shift of 0.7; a
    // tight fit would resize the map as casters move.
    EXPECT_FLOAT_EQ(moved->light.orthographicSize, fitted->light.orthographicSize);
    EXPECT_FALSE(ShadowProjection::Make(camera, 0.5625f, light, 35.0f, 1024,
                                        Bounds(glm::vec3(500, 0, 500), glm::vec3(1.0f)))
                     .has_value());
}

// A camera looking at the origin, a light with soft shadows and three boxes, two opaque and one
// transparent. Each test starts from a scene that does have a shadow map and then takes something
// away.
class ShadowRecordTest : public ::testing::Test {
protected:
    ShadowRecordTest() {
        Log::SetConsoleEnabled(false);
        GameObject* main = GameObject::Create("Main");
        main->GetTransform().SetPosition({0, 6, -8});
        main->GetTransform().SetRotation(LookRotation({0, -6, 8}));
        m_camera = main->AddComponent<Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->GetTransform().SetRotation(Euler(60, 30, 0));
        m_light = sun->AddComponent<Light>();
        m_light->shadows = LightShadows::Soft;
        for (const auto& material : {m_opaque, m_opaque, m_glass}) {
            GameObject* object = GameObject::Create("Box");
            object->AddComponent<MeshFilter>()->SetSharedMesh(m_cube);
            object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        }
        // The third box holds this very material, so the queue set after assigning still reaches
        // it and keeps that box out of the casters.
        m_glass->renderQueue = 3000;
    }

    // Renders anew on each call, so changed settings show in the returned record. The camera must
    // be among those drawn, because its record is dereferenced directly.
    const NullRenderer::CameraRecord& Drawn() {
        m_engine.System<RenderSystem>().Render(m_renderer);
        return *m_renderer.FindCamera(m_camera->Id());
    }

    Engine m_engine;
    NullRenderer m_renderer;
    Camera* m_camera = nullptr;
    Light* m_light = nullptr;
    std::shared_ptr<Mesh> m_cube = std::make_shared<Mesh>(Mesh::Cube());
    std::shared_ptr<Material> m_opaque = std::make_shared<Material>("Lit/VertexColor");
    std::shared_ptr<Material> m_glass = std::make_shared<Material>("Lit/VertexColor");
};

TEST_F(ShadowRecordTest, TheNullRendererRecordsTheShadowMapOfEachPass) {
    m_engine.System<RenderSystem>().Settings().shadowDistance = 20.0f;
    const NullRenderer::CameraRecord& record = Drawn();
    EXPECT_TRUE(record.shadowMap);
    EXPECT_EQ(record.shadowCasters, 2u); // the transparent box does not cast
    EXPECT_FLOAT_EQ(record.shadowDistance, 20.0f);

    m_camera->Settings().renderShadows = false;
    EXPECT_FALSE(Drawn().shadowMap);
    // Each switch is put back before the next is tried, so that a missing map has one possible
    // cause at a time.
    m_camera->Settings().renderShadows = true;
    m_light->shadows = LightShadows::None;
    EXPECT_FALSE(Drawn().shadowMap);
    // Turning the light's shadows on again leaves the zero distance as the only reason for having
    // no map.
    m_light->shadows = LightShadows::Hard;
    m_engine.System<RenderSystem>().Settings().shadowDistance = 0.0f;
    EXPECT_FALSE(Drawn().shadowMap);
}

TEST_F(ShadowRecordTest, VoxelsTurnedOutOfTheShadowPassAreDrawnButCastNothing) {
    const auto voxel = std::make_shared<Material>("Voxel/Instanced");
    std::vector<MeshRenderer*> voxels;
    for (int i = 0; i < 3; ++i) {
        GameObject* object = GameObject::Create("Voxel");
        object->AddComponent<MeshFilter>()->SetSharedMesh(m_cube);
        voxels.push_back(object->AddComponent<MeshRenderer>());
        voxels.back()->SetSharedMaterial(voxel);
    }
    // The voxels share one material, yet casting applies to a whole batch, so this one needs a
    // batch of its own: 2 + 1 instances in two draws.
    voxels[0]->SetShadowCasting(false);
    const NullRenderer::CameraRecord& record = Drawn();
    EXPECT_EQ(record.instances, 3u);
    EXPECT_EQ(record.instancedDraws, 2u); // the casting voxels and the other one apart
    EXPECT_EQ(record.shadowCasters, 4u);  // two opaque boxes and two voxels
}

} // namespace
