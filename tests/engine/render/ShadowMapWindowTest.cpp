/*
 * Renders a small scene in a real OpenGL window and reads pixels back to judge shadows and the
 * mask colour. Scene builds a frame from the fixture's mesh and materials, the renderer draws it,
 * and PixelAt projects a world point through the same camera to find the pixel to compare.
 * Expected colours are computed from the ground colour and the ambient light, with a tolerance for
 * rounding and filtering.
 */
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Rotation.h"
#include "tests/engine/render/PixelChecks.h"
#include "tests/engine/render/TestWindow.h"

namespace {

using namespace engine;

constexpr glm::ivec2 kSize{320, 480};
const Color kGround{0.8f, 0.8f, 0.8f, 1.0f};
const Color kAmbient{0.4f, 0.4f, 0.45f, 1.0f};

/// A window with a renderer, skipped when the machine has no display or no OpenGL 3.3.
class ShadowMapWindowTest : public ::testing::Test {
protected:
    // A skip or a fatal assertion in here keeps the test body from running, so the tests use the
    // window and the renderer without checking them.
    void SetUp() override {
        std::string reason;
        rendertest::TestWindow test = rendertest::TestWindow::Open(kSize, reason);
        if (!test.window) {
            GTEST_SKIP() << "no window: " << reason;
        }
        m_window = std::move(test.window);
        m_renderer = std::move(test.renderer);
        ASSERT_TRUE(m_renderer);
        // The drawable size may differ from the requested one on scaled displays. Rendering and
        // pixel lookup both use this value, so they stay in step.
        m_screen = m_window->DrawableSize();
        m_ground.SetColor("_BaseColor", kGround);
        m_caster.SetColor("_BaseColor", Color(0.9f, 0.2f, 0.1f, 1.0f));
        m_voxels.SetColor("ColorEnd", Color::White);
    }

    CameraView MainCamera() const {
        CameraView camera;
        camera.id = 1;
        camera.position = {0.0f, 6.0f, -8.0f};
        // The direction from the camera to the origin is the negated position, so the scene's
        // middle is 10 units straight ahead.
        camera.rotation = LookRotation(-camera.position);
        return camera;
    }

    /// A wide slab as the receiver, a cube floating over it and a row of voxels standing on it, lit from
    /// straight above.
    RenderFrame Scene(bool shadows) {
        // The frame stores pointers to the fixture's mesh and materials and not copies. It must
        // not outlive the fixture, and a material changed later shows in the next render of the
        // same frame.
        RenderFrame frame;
        frame.cameras.push_back(MainCamera());
        frame.light.direction = {0.0f, -1.0f, 0.0f};
        frame.light.shadows = shadows;
        frame.settings.ambient = kAmbient;
        // Scaling applies before the move: a slab 0.1 thick, lowered by 0.05, has its top at y =
        // 0, the height at which the tests sample the ground.
        frame.meshes.push_back(
            {&m_cube, &m_ground,
             glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, -0.05f, 0.0f}), {12, 0.1f, 12}), 0});
        frame.meshes.push_back({&m_cube, &m_caster, glm::translate(glm::mat4(1.0f), {0.0f, 2.0f, 0.0f}), 0});
        InstancedCubeBatch voxels{&m_voxels, 0, {}};
        for (int i = 0; i < 5; ++i) {
            // The spacing equals the edge length of 0.3, so the five cubes join into a strip
            // without gaps, from x = 2.35 to 3.85.
            voxels.instances.push_back(
                {glm::scale(
                     glm::translate(glm::mat4(1.0f), {2.5f + 0.3f * static_cast<float>(i), 1.0f, 0.0f}),
                     glm::vec3(0.3f)),
                 Color::Green, 0.0f});
        }
        frame.cubeBatches.push_back(std::move(voxels));
        return frame;
    }

    // The point has to be in plain view of the camera: whatever covers it would be read instead.
    Color32 PixelAt(const Texture2D& image, const glm::vec3& world) const {
        const glm::vec3 screen = MainCamera().WorldToScreenPoint(world, glm::vec2(m_screen));
        return image.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // The renderer is declared after the window and is therefore destroyed before it, while the
    // window still exists.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    glm::ivec2 m_screen{0};
    Mesh m_cube = Mesh::Cube();
    Material m_ground{"Lit/VertexColor"};
    Material m_caster{"Lit/VertexColor"};
    Material m_voxels{"Voxel/Instanced"};
};

TEST_F(ShadowMapWindowTest, ACasterDarkensTheGroundUnderItToAmbient) {
    // Open ground gets ambient plus full light, in shadow just ambient. For red that is 0.8 * 1.4
    // = 1.12 against 0.8 * 0.4 = 0.32.
    const Color lit = kGround * Color(kAmbient.r + 1.0f, kAmbient.g + 1.0f, kAmbient.b + 1.0f, 1.0f);
    const Color shadowed = kGround * kAmbient;
    // Under the cube's front edge (seen past it) and under the voxels' row, and in the open.
    const glm::vec3 underCube{0.0f, 0.0f, -0.4f};
    const glm::vec3 underVoxels{3.1f, 0.0f, -0.1f};
    const glm::vec3 open{-3.0f, 0.0f, 0.0f};

    m_renderer->Render(Scene(true), m_screen);
    const auto image = m_renderer->ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->SavePng(std::string(BLOCKBOUT_BINARY_DIR) + "/render-shadows.png"));
    EXPECT_TRUE(rendertest::Near(PixelAt(*image, underCube), shadowed, 6));
    EXPECT_TRUE(rendertest::Near(PixelAt(*image, underVoxels), shadowed, 6));
    EXPECT_TRUE(rendertest::Near(PixelAt(*image, open), lit, 6));
    // The caster's own top is lit: it does not shadow itself.
    const Color32 top = PixelAt(*image, {0.0f, 2.5f, 0.0f});
    // Ambient alone would give red about 0.9 * 0.4 = 0.36, or 92 of 255, so a value over 200 needs
    // the direct light.
    EXPECT_GT(top.r, 200);

    // Hard edges shadow the same ground.
    RenderFrame hard = Scene(true);
    hard.light.softShadows = false;
    m_renderer->Render(hard, m_screen);
    EXPECT_TRUE(rendertest::Near(PixelAt(*m_renderer->ReadPixels(), underVoxels), shadowed, 6));
    // Half strength lets half the light through; without shadows the ground is lit everywhere.
    RenderFrame half = Scene(true);
    half.light.shadowStrength = 0.5f;
    m_renderer->Render(half, m_screen);
    // The mean is taken before any limit to 1: red is (1.12 + 0.32) / 2 = 0.72. Limiting the lit
    // colour first would give 0.66, which is outside the tolerance.
    EXPECT_TRUE(rendertest::Near(PixelAt(*m_renderer->ReadPixels(), underCube), (lit + shadowed) * 0.5f, 6));
    m_renderer->Render(Scene(false), m_screen);
    EXPECT_TRUE(rendertest::Near(PixelAt(*m_renderer->ReadPixels(), underCube), lit, 6));
    // Voxels turned out of the shadow pass leave the ground under them lit.
    RenderFrame noVoxelShadows = Scene(true);
    noVoxelShadows.cubeBatches.front().castShadows = false;
    m_renderer->Render(noVoxelShadows, m_screen);
    EXPECT_TRUE(rendertest::Near(PixelAt(*m_renderer->ReadPixels(), underVoxels), lit, 6));

    // Beyond the shadow distance nothing is shadowed.
    RenderFrame near = Scene(true);
    // The sampled ground is nearly 10 units from the camera, well past 3.
    near.settings.shadowDistance = 3.0f;
    m_renderer->Render(near, m_screen);
    EXPECT_TRUE(rendertest::Near(PixelAt(*m_renderer->ReadPixels(), underCube), lit, 6));
    // OpenGL keeps an error until it is asked for, so one check at the end covers the renders
    // above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShadowMapWindowTest, MaskWeightWashesASurfaceTowardsTheMaskColour) {
    // The frame is built once; the weights set below reach it through its pointer to the caster's
    // material. Shadows are off so that they cannot affect the sampled top.
    RenderFrame frame = Scene(false);
    m_caster.SetColor("_MaskColor", Color(1.0f, 0.0f, 1.0f, 1.0f));
    // At full weight the lighting no longer shows, and the pixel is the mask colour itself.
    m_caster.SetFloat("MaskWeight", 1.0f);
    m_renderer->Render(frame, m_screen);
    EXPECT_TRUE(
        rendertest::Near(PixelAt(*m_renderer->ReadPixels(), {0.0f, 2.5f, 0.0f}), Color(1, 0, 1, 1), 3));
    m_caster.SetFloat("MaskWeight", 0.0f);
    m_renderer->Render(frame, m_screen);
    const Color32 plain = PixelAt(*m_renderer->ReadPixels(), {0.0f, 2.5f, 0.0f});
    m_caster.SetFloat("MaskWeight", 0.5f);
    m_renderer->Render(frame, m_screen);
    const Color32 half = PixelAt(*m_renderer->ReadPixels(), {0.0f, 2.5f, 0.0f});
    // Half weight is the midpoint of the plain pixel and the mask: red and blue move halfway to
    // 255, green halfway to 0.
    EXPECT_NEAR(half.r, (plain.r + 255) / 2, 3);
    EXPECT_NEAR(half.g, plain.g / 2, 3);
    EXPECT_NEAR(half.b, (plain.b + 255) / 2, 3);
}

} // namespace
