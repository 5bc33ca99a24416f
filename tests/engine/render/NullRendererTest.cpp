/*
 * Checks which cameras a frame draws, in what order and with what content, using a renderer that
 * records counts instead of drawing. A test puts cameras and UI passes into the fixture's frame,
 * calls Render once and reads the records by camera id or in drawing order. This makes culling,
 * depth sorting and overlay stacks testable without a window.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

namespace {

engine::CameraView Camera(int id, float depth, std::uint32_t mask) {
    engine::CameraView camera;
    camera.id = id;
    camera.name = "camera" + std::to_string(id);
    camera.depth = depth;
    camera.cullingMask = mask;
    return camera;
}

class NullRendererTest : public ::testing::Test {
protected:
    // Spreads the content over three layers: a mesh on 0, a mesh and a line on 5, and two batches
    // of 600 cubes on 9. The counts expected below follow from this.
    NullRendererTest() {
        m_frame.meshes.push_back({&m_cube, &m_material, glm::mat4(1.0f), 0});
        m_frame.meshes.push_back({&m_cube, &m_material, glm::mat4(1.0f), 5});
        engine::InstancedCubeBatch voxels{&m_material, 9, std::vector<engine::CubeInstance>(600)};
        m_frame.cubeBatches.push_back(voxels);
        m_frame.cubeBatches.push_back(voxels);
        m_frame.lines.push_back({{{0, 0, 0}, {1, 1, 1}}, 0.1f, engine::Color::White, 5});
    }

    engine::Mesh m_cube = engine::Mesh::Cube();
    engine::Material m_material{"Lit/VertexColor"};
    engine::RenderFrame m_frame;
    engine::NullRenderer m_renderer;
};

TEST_F(NullRendererTest, CamerasDrawWhatTheirMaskLetsThrough) {
    m_frame.cameras = {Camera(1, 0, ~0u), Camera(2, 1, 1u << 9), Camera(3, 2, 1u << 5)};
    m_renderer.Render(m_frame, {540, 960});
    const auto* all = m_renderer.FindCamera(1);
    const auto* voxelsOnly = m_renderer.FindCamera(2);
    const auto* layer5 = m_renderer.FindCamera(3);
    ASSERT_TRUE(all && voxelsOnly && layer5);
    EXPECT_EQ(all->meshDraws, 2u);
    // A draw is counted for each batch and not for each cube: 2 draws hold 2 * 600 = 1200
    // instances.
    EXPECT_EQ(all->instancedDraws, 2u);
    EXPECT_EQ(all->instances, 1200u);
    EXPECT_EQ(voxelsOnly->meshDraws, 0u);
    EXPECT_EQ(voxelsOnly->instancedDraws, 2u);
    EXPECT_EQ(voxelsOnly->cullingMask, 1u << 9);
    EXPECT_EQ(layer5->meshDraws, 1u);
    EXPECT_EQ(layer5->lineStrips, 1u);
    EXPECT_EQ(layer5->instances, 0u);
    EXPECT_EQ(m_renderer.FrameCount(), 1u);
}

// Camera 5 comes first because it draws to a texture, although its depth of 10 is the highest. The
// base cameras follow by depth, 6 at -1 and then 1 at 0. Camera 1 brings its overlays 2 and 3 in
// stack order, with their own depths of 5 and -5 ignored. Camera 4 is an overlay in no stack, so
// it is left out.
TEST_F(NullRendererTest, TextureCamerasFirstThenBasesByDepthEachFollowedByItsStack) {
    engine::CameraView main = Camera(1, 0, ~0u);
    engine::CameraView map = Camera(2, 5, ~0u);
    engine::CameraView ui = Camera(3, -5, ~0u);
    engine::CameraView stray = Camera(4, 0, ~0u);
    engine::CameraView preview = Camera(5, 10, ~0u);
    engine::CameraView back = Camera(6, -1, ~0u);
    map.renderType = ui.renderType = stray.renderType = engine::CameraRenderType::Overlay;
    preview.targetTexture = std::make_shared<engine::RenderTexture>(128, 256, 8);
    main.AddOverlay(3);
    // Inserting at 0 puts camera 2 ahead of camera 3, which was added before it.
    main.InsertOverlay(0, 2);
    main.AddOverlay(99); // names no camera: skipped
    m_frame.cameras = {main, map, ui, stray, preview, back};
    m_frame.ui.push_back({3, {}, {engine::UiQuad{}, engine::UiQuad{}}});
    m_frame.ui.push_back({4, {}, {engine::UiQuad{}}});
    m_frame.ui.push_back({-1, {}, {engine::UiQuad{}, engine::UiText{}}});
    m_renderer.Render(m_frame, {540, 960});

    std::vector<int> order;
    for (const auto& record : m_renderer.LastFrame().cameras) {
        order.push_back(record.cameraId);
    }
    EXPECT_EQ(order, (std::vector<int>{5, 6, 1, 2, 3}));
    const auto& records = m_renderer.LastFrame().cameras;
    EXPECT_TRUE(records[0].toTexture);
    // A camera with a texture reports that texture's size; the others report the screen size given
    // to Render.
    EXPECT_EQ(records[0].targetSize, glm::ivec2(128, 256));
    EXPECT_EQ(records[2].targetSize, glm::ivec2(540, 960));
    EXPECT_TRUE(records[3].overlay);
    EXPECT_EQ(records[4].uiQuads, 2u);
    // Only the quad from the pass with -1 counts as screen UI. The one tied to the undrawn camera
    // 4 does not end up here.
    EXPECT_EQ(m_renderer.LastFrame().screenUiQuads, 1u);
    EXPECT_EQ(m_renderer.LastFrame().screenUiTexts, 1u);
    // Nothing is drawn, so there is no image, and callers have to expect null.
    EXPECT_EQ(m_renderer.ReadPixels(), nullptr);
}

} // namespace
