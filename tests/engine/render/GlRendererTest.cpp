/*
 * Draws small scenes through a real OpenGL context and judges them by the pixels read back. The
 * fixture opens the window and renderer and prepares fonts, materials and object positions; a test
 * then fills a RenderFrame, hands it to Render and samples the window or a render texture. Sample
 * points for scene objects come from the same CameraView that draws them, so they follow the real
 * drawable size. Frames are given the addresses of meshes, materials and text layouts, which must
 * therefore stay alive until Render is done.
 */
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Gl.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Rotation.h"
#include "engine/platform/Window.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/CpuTextureCommands.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/render/PixelChecks.h"
#include "tests/engine/render/TestWindow.h"

namespace {

// The size asked for. The tests measure against m_screen instead, because the drawable size can
// differ from the window size on scaled displays.
constexpr glm::ivec2 kSize{320, 480};
const engine::Color kSky{0.10f, 0.14f, 0.24f, 1.0f};
const engine::Color kPanel{1.0f, 0.55f, 0.1f, 1.0f};
const engine::Color kLine{0.95f, 0.9f, 0.1f, 1.0f};
const engine::Color32 kCoin{255, 196, 0, 255};

/// A window with a renderer, skipped when the machine has no display or no OpenGL 3.3.
class GlRendererTest : public ::testing::Test {
protected:
    // This work is not in the constructor because GTEST_SKIP and the ASSERT macros return from a
    // void function. A machine without a usable window skips the test, while a window whose
    // renderer fails to start counts as a failure.
    void SetUp() override {
        std::string reason;
        rendertest::TestWindow test = rendertest::TestWindow::Open(kSize, reason);
        if (!test.window) {
            GTEST_SKIP() << "no window: " << reason;
        }
        m_window = std::move(test.window);
        m_renderer = std::move(test.renderer);
        ASSERT_TRUE(m_renderer) << "the context is 3.3 but the renderer does not start";
        m_screen = m_window->DrawableSize();
        m_fonts.AddDefaultFaces();
        // The sheet holds one sprite, which the text below names as index 0. It is a single flat
        // colour, so a sample near its middle can be compared exactly.
        m_fonts.SetSpriteSheet(
            engine::SpriteAtlas::Build({{"coin", std::make_shared<engine::Texture2D>(32, 32, kCoin)}}));
        m_lit.SetColor("_BaseColor", {0.9f, 0.15f, 0.1f, 1.0f});
        m_voxelMaterial.SetColor("ColorEnd", engine::Color::White);
    }

    // The id of 1 is what a UI pass names to be drawn with this camera. The tests copy and adjust
    // this view, so changing it moves every sampled scene point.
    engine::CameraView MainCamera() const {
        engine::CameraView camera;
        camera.id = 1;
        camera.position = {0.0f, 1.5f, -6.0f};
        camera.rotation = engine::Euler(10.0f, 0.0f, 0.0f);
        camera.backgroundColor = kSky;
        return camera;
    }

    /// The fixed scene: a lit cube on the left, a voxel cluster on the right.
    void AddScene(engine::RenderFrame& frame) {
        // The last field is the layer, which a camera's cullingMask has to include for the cube to
        // be drawn.
        frame.meshes.push_back({&m_cube, &m_lit,
                                glm::translate(glm::mat4(1.0f), m_cubePosition) *
                                    glm::mat4_cast(engine::Euler(20.0f, 35.0f, 0.0f)),
                                0});
        engine::InstancedCubeBatch voxels{&m_voxelMaterial, 0, {}};
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < 6; ++z) {
                    // Indices 0 to 5 minus 2.5, times 0.2, give offsets from -0.5 to 0.5, so the
                    // 216 cubes are centred on m_voxelPosition.
                    const glm::vec3 offset = (glm::vec3(x, y, z) - 2.5f) * 0.2f;
                    const glm::mat4 world = glm::scale(
                        glm::translate(glm::mat4(1.0f), m_voxelPosition + offset), glm::vec3(0.18f));
                    // One step along an axis changes the sum by 1 and flips its parity, so
                    // neighbouring cubes alternate between green and yellow in all three
                    // directions.
                    const engine::Color color = (x + y + z) % 2 == 0
                                                    ? engine::Color(0.2f, 0.85f, 0.3f, 1.0f)
                                                    : engine::Color(0.95f, 0.85f, 0.2f, 1.0f);
                    voxels.instances.push_back({world, color, x == 0 ? 1.0f : 0.0f});
                }
            }
        }
        // The batch is moved to avoid copying 216 instances; voxels must not be read after this.
        frame.cubeBatches.push_back(std::move(voxels));
        // A trajectory line under the bodies and a puff of particles between them.
        frame.lines.push_back(
            {{{-2.0f, 0.0f, 0.0f}, {0.0f, 0.3f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 0.08f, kLine, 0});
        engine::ParticleBatch puff;
        // i - 2 runs from -2 to 2, which places the particles from x = -0.3 to 0.3 around
        // m_puffPosition. The middle one sits exactly on the point that is sampled later.
        for (int i = 0; i < 5; ++i) {
            puff.particles.push_back(
                {m_puffPosition + glm::vec3(0.15f * static_cast<float>(i - 2), 0.0f, 0.0f), 0.4f, 0.0f,
                 engine::Color(1.0f, 1.0f, 1.0f, 0.9f)});
        }
        frame.particles.push_back(std::move(puff));
    }

    // Gives the pixel that a world point falls on, cutting off the fraction. The result goes
    // straight into GetPixel without a vertical flip, because both count rows from the bottom. The
    // camera has to be the one the image was drawn with, and the image has to be m_screen in size.
    glm::ivec2 ScreenOf(const engine::CameraView& camera, const glm::vec3& world) const {
        const glm::vec3 screen = camera.WorldToScreenPoint(world, glm::vec2(m_screen));
        return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
    }

    // Must stay declared before m_renderer. Members are destroyed in reverse order, so the
    // renderer goes first, while the window's OpenGL context still exists.
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GlRenderer> m_renderer;
    glm::ivec2 m_screen{0};
    engine::FontLibrary m_fonts;
    engine::Mesh m_cube = engine::Mesh::Cube();
    engine::Material m_lit{"Lit/VertexColor"};
    engine::Material m_voxelMaterial{"Voxel/Instanced"};
    // These positions serve both to place the objects and to find their pixels, so an object can
    // be moved here without touching the checks.
    glm::vec3 m_cubePosition{-1.1f, 1.2f, 0.0f};
    glm::vec3 m_voxelPosition{1.1f, 1.2f, 0.0f};
    glm::vec3 m_puffPosition{0.0f, 1.9f, 0.0f};
};

// Compares ratios because lighting changes the brightness of the cube. (200, 40, 30) passes, while
// the yellow (242, 217, 51) fails as its green is too strong.
bool Reddish(engine::Color32 c) {
    return c.r > 90 && c.r > c.g * 2 && c.r > c.b * 2;
}

// Red is not looked at, so the cluster's yellow, (242, 217, 51) before any shading, passes as well
// as its green.
bool Greenish(engine::Color32 c) {
    return c.g > 90 && c.g > c.b * 2;
}

using rendertest::BrightPixels;
using rendertest::Near;

// Draws one scene into the window and then into a texture of the same size, so the same sample
// points and expectations hold for both.
TEST_F(GlRendererTest, FixedSceneOnScreenAndOffscreen) {
    auto offscreen = std::make_shared<engine::RenderTexture>(m_screen.x, m_screen.y, 24);
    offscreen->name = "Offscreen";
    engine::TextSettings textSettings;
    textSettings.fontSize = 26.0f;
    textSettings.alignment = engine::TextAlignment::Center;
    // The box is as wide as the screen, so centred alignment puts the text in the middle of it.
    textSettings.boxSize = {static_cast<float>(m_screen.x), 0.0f};
    const engine::TextLayout title = engine::TextLayout::Build(m_fonts, "Level 关卡 7 完成", textSettings);
    // Glyph boxes are relative to this corner, so it has to be added before one of them can be
    // looked up in the image. With y pointing up, 30 below the top edge is the height minus 30.
    const glm::vec2 titleTopLeft{0.0f, static_cast<float>(m_screen.y) - 30.0f};
    textSettings.fontSize = 22.0f;
    const engine::TextLayout offer = engine::TextLayout::Build(
        m_fonts, "<color=#FFD000>GET</color> 250 <sprite index=0> <b>双倍伤害</b> <size=14>x2</size>",
        textSettings);
    const glm::vec2 offerTopLeft{0.0f, static_cast<float>(m_screen.y) - 70.0f};
    const engine::Rect panel(20.0f, 20.0f, 120.0f, 60.0f);

    for (bool toTexture : {false, true}) {
        engine::RenderFrame frame;
        engine::CameraView camera = MainCamera();
        if (toTexture) {
            camera.targetTexture = offscreen;
        }
        frame.cameras.push_back(camera);
        AddScene(frame);
        // A pass with camera 1 goes to that camera's target, here the texture, while -1 draws
        // straight to the screen. With -1 in both rounds the texture would have no UI to check.
        engine::UiPass ui{toTexture ? 1 : -1, {}, {}};
        ui.items.push_back(engine::UiQuad{panel, kPanel});
        ui.items.push_back(engine::UiText{&title, titleTopLeft});
        ui.items.push_back(engine::UiText{&offer, offerTopLeft});
        frame.ui.push_back(ui);
        m_renderer->Render(frame, m_screen);

        // A null target reads the window.
        const auto image = m_renderer->ReadPixels(toTexture ? offscreen.get() : nullptr);
        ASSERT_TRUE(image);
        // Stops the test on a size mismatch, since the pixel positions below are worked out for
        // m_screen.
        ASSERT_EQ(image->Size(), m_screen);
        const std::string path =
            std::string(BLOCKBOUT_BINARY_DIR) + (toTexture ? "/render-offscreen.png" : "/render-scene.png");
        EXPECT_TRUE(image->SavePng(path));

        const glm::ivec2 cube = ScreenOf(camera, m_cubePosition);
        const glm::ivec2 voxels = ScreenOf(camera, m_voxelPosition);
        EXPECT_TRUE(Reddish(image->GetPixel(cube.x, cube.y))) << toTexture;
        EXPECT_TRUE(Greenish(image->GetPixel(voxels.x, voxels.y)) ||
                    image->GetPixel(voxels.x, voxels.y).r > 150)
            << toTexture;
        // Expected to be bare background between the scene and the text: for a 320 x 480 drawable
        // this is (160, 320), because 480 / 4 * 3 - 40 = 320.
        EXPECT_TRUE(Near(image->GetPixel(m_screen.x / 2, m_screen.y / 4 * 3 - 40), kSky)) << toTexture;
        // The centre of the panel: 20 + 120 / 2 = 80 and 20 + 60 / 2 = 50.
        EXPECT_TRUE(Near(image->GetPixel(80, 50), kPanel)) << toTexture;
        for (const auto& glyph : offer.Glyphs()) {
            if (glyph.sprite == 0) {
                const glm::vec2 centre = offerTopLeft + glyph.box.Center();
                EXPECT_EQ(image->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)), kCoin);
            }
        }
        // The middle point of the line strip, where its two segments meet.
        const glm::ivec2 linePeak = ScreenOf(camera, {0.0f, 0.3f, 0.0f});
        EXPECT_TRUE(Near(image->GetPixel(linePeak.x, linePeak.y), kLine, 8)) << toTexture;
        const glm::ivec2 puff = ScreenOf(camera, m_puffPosition);
        // The sky's blue is only 0.24 * 255 = 61, so a value over 150 needs the white particles to
        // have been drawn here.
        EXPECT_GT(image->GetPixel(puff.x, puff.y).b, 150) << toTexture;
        // Both the Latin and the Chinese glyphs left ink where the layout placed them.
        for (const auto& glyph : title.Glyphs()) {
            if (glyph.codePoint == U'L' || glyph.codePoint == U'关' || glyph.codePoint == U'完') {
                engine::Rect box = glyph.box;
                box.x += titleTopLeft.x;
                box.y += titleTopLeft.y;
                EXPECT_GT(BrightPixels(*image, box), 10) << static_cast<unsigned>(glyph.codePoint);
            }
        }
    }
    // Comes after the read-back, because the contents of a back buffer are undefined once it has
    // been swapped.
    m_window->SwapBuffers();
    EXPECT_GE(m_renderer->DrawCalls(), 3u);
    // OpenGL keeps an error flag set until it is read, so one check at the end also catches errors
    // left by earlier calls.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Draws a second camera into a texture and shows that texture in the window within one frame. This
// works only if the preview is rendered before the screen UI that samples it, although its camera
// comes second in the list.
TEST_F(GlRendererTest, RenderTextureShownInAUiQuad) {
    const engine::Color magenta{0.8f, 0.1f, 0.7f, 1.0f};
    auto preview = std::make_shared<engine::RenderTexture>(96, 96, 8);
    engine::RenderFrame frame;
    engine::CameraView main = MainCamera();
    engine::CameraView previewCamera = MainCamera();
    previewCamera.id = 2;
    previewCamera.projection = engine::CameraProjection::Orthographic;
    // The square view reaches 1 unit from the cube's centre in each direction, so the cube fills
    // the middle and the corners keep the clear colour.
    previewCamera.orthographicSize = 1.0f;
    previewCamera.position = m_cubePosition + glm::vec3(0.0f, 0.0f, -5.0f);
    // The glm::quat constructor takes w first, so this is the identity: the camera looks straight
    // along +Z at the cube.
    previewCamera.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    previewCamera.backgroundColor = magenta;
    previewCamera.targetTexture = preview;
    frame.cameras = {main, previewCamera};
    AddScene(frame);
    // The same size as the texture, so one texel covers one pixel and no scaling blurs the
    // samples.
    const engine::Rect shown(200.0f, 20.0f, 96.0f, 96.0f);
    frame.ui.push_back({-1, {}, {engine::UiQuad{shown, engine::Color::White, preview.get()}}});
    m_renderer->Render(frame, m_screen);

    const auto image = m_renderer->ReadPixels();
    ASSERT_TRUE(image);
    // The preview's corner shows its clear colour, its centre the cube it frames.
    EXPECT_TRUE(Near(image->GetPixel(204, 24), magenta));
    // The middle of the quad: 200 + 48 = 248 and 20 + 48 = 68.
    EXPECT_TRUE(Reddish(image->GetPixel(248, 68)));
    const auto texture = m_renderer->ReadPixels(preview.get());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), glm::ivec2(96, 96));
    EXPECT_TRUE(Near(texture->GetPixel(2, 2), magenta));
}

TEST_F(GlRendererTest, OverlayDrawsAfterItsBaseOnClearedDepth) {
    engine::Material blue("Unlit/Color");
    blue.SetColor("_BaseColor", engine::Color::Blue);
    engine::RenderFrame frame;
    engine::CameraView base = MainCamera();
    // The two masks share no layer, so the blue cube can reach the picture only through the
    // overlay and the red one only through the base.
    base.cullingMask = 1u << 0;
    engine::CameraView overlay = MainCamera();
    overlay.id = 2;
    overlay.renderType = engine::CameraRenderType::Overlay;
    overlay.cullingMask = 1u << 3;
    base.AddOverlay(2);
    // The overlay is listed first on purpose: the base's stack decides the drawing order, not the
    // position in this list. The cameras are copied here, so AddOverlay has to come before.
    frame.cameras = {overlay, base};
    AddScene(frame);
    // Far behind the red cube, yet drawn over it: the overlay starts from cleared depth.
    const glm::vec3 behind = base.position + (m_cubePosition - base.position) * 2.0f;
    // The point is twice as far along the same line of sight, at (-2.2, 0.9, 6), so it falls on
    // the same pixel as the red cube's centre. Scaled by 1.5 at double the distance, the blue cube
    // still covers that pixel. Layer 3 matches the overlay's mask.
    frame.meshes.push_back(
        {&m_cube, &blue, glm::scale(glm::translate(glm::mat4(1.0f), behind), glm::vec3(1.5f)), 3});
    m_renderer->Render(frame, m_screen);
    const auto image = m_renderer->ReadPixels();
    ASSERT_TRUE(image);
    const glm::ivec2 cube = ScreenOf(base, m_cubePosition);
    EXPECT_TRUE(Near(image->GetPixel(cube.x, cube.y), engine::Color::Blue));
    // The base camera alone does not see layer 3.
    base.overlayStack.clear();
    // The frame holds its own copy of the camera, so the emptied stack takes effect only when the
    // list is assigned again.
    frame.cameras = {base};
    m_renderer->Render(frame, m_screen);
    EXPECT_TRUE(Reddish(m_renderer->ReadPixels()->GetPixel(cube.x, cube.y)));
}

// Renders one unchanged frame with two renderers in turn. Buffers and textures made in the first
// context are gone with it, so the second renderer has to upload the same meshes again even though
// nothing in them was edited.
TEST_F(GlRendererTest, MeshesAndTexturesFollowToANewWindow) {
    engine::RenderFrame frame;
    frame.cameras.push_back(MainCamera());
    AddScene(frame);
    m_renderer->Render(frame, m_screen);
    // The renderer goes before the window, because releasing its OpenGL objects needs the context
    // that the window owns.
    m_renderer.reset();
    m_window.reset();
    engine::WindowSettings settings;
    settings.width = kSize.x;
    settings.height = kSize.y;
    m_window = engine::Window::Create(settings);
    ASSERT_TRUE(m_window);
    m_renderer = engine::GlRenderer::Create();
    ASSERT_TRUE(m_renderer);
    m_renderer->Render(frame, m_screen);
    const auto image = m_renderer->ReadPixels();
    ASSERT_TRUE(image);
    const glm::ivec2 cube = ScreenOf(frame.cameras[0], m_cubePosition);
    EXPECT_TRUE(Reddish(image->GetPixel(cube.x, cube.y)));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlRendererTest, GradientMaterialOnAUiQuadAndAScreenshotFile) {
    engine::Material gradient("Gradient");
    // Two colour keys, red at 0 and blue at 1, and a single alpha key that keeps the whole quad
    // opaque.
    gradient.SetInt("_Colors", 2);
    gradient.SetColor("_Color0", engine::Color::Red);
    gradient.SetFloat("_ColorTime0", 0.0f);
    gradient.SetColor("_Color1", engine::Color::Blue);
    gradient.SetFloat("_ColorTime1", 1.0f);
    gradient.SetInt("_Alphas", 1);
    gradient.SetFloat("_Alpha0", 1.0f);
    gradient.SetFloat("_AlphaTime0", 0.0f);
    engine::UiQuad quad{engine::Rect(0.0f, 0.0f, 200.0f, 40.0f)};
    quad.material = &gradient;
    // Covers x from 220 to 300 and y from 0 to 80, with its centre at (260, 40).
    engine::UiQuad radial{engine::Rect(220.0f, 0.0f, 80.0f, 80.0f), engine::Color::Green};
    radial.fill = engine::UiFillMethod::Radial360;
    radial.fillAmount = 0.25f;
    engine::RenderFrame frame;
    // No camera is in the frame: a UI pass with -1 is drawn without one, and the rest of the
    // window stays black.
    frame.ui.push_back({-1, {}, {quad, radial}});
    m_renderer->Render(frame, m_screen);
    const std::string path = std::string(BLOCKBOUT_BINARY_DIR) + "/render-gradient.png";
    // Asserted because the pixels checked below come from this file. Reading it back also covers
    // the row order, since a flipped image would put the quads at the top.
    ASSERT_TRUE(m_renderer->SaveScreenshot(path));
    const auto image = engine::Texture2D::LoadPng(path);
    ASSERT_TRUE(image);
    // The centre of pixel 2 lies at 2.5 / 200 = 0.0125 of the gradient, so red is about 252 and
    // blue about 3. Pixel 100 is almost exactly halfway, which gives about 128 of each.
    const engine::Color32 left = image->GetPixel(2, 20);
    const engine::Color32 middle = image->GetPixel(100, 20);
    const engine::Color32 right = image->GetPixel(197, 20);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_NEAR(middle.r, 128, 4);
    EXPECT_NEAR(middle.b, 128, 4);
    EXPECT_GT(right.b, 240);
    // A quarter from the bottom, clockwise: the bottom-left quadrant only.
    EXPECT_GT(image->GetPixel(240, 20).g, 200);
    // Relative to the centre (260, 40), this sample is in the bottom-right quadrant and the next
    // in the top-left. Green of exactly 0 shows that the unfilled part draws nothing.
    EXPECT_EQ(image->GetPixel(280, 20).g, 0);
    EXPECT_EQ(image->GetPixel(240, 60).g, 0);
}

// Runs the same clear and stamp through the renderer and through CpuTextureCommands, then compares
// all 64 pixels. Tests that use the CPU path can stand for the GPU only while the two agree.
TEST_F(GlRendererTest, TextureWorkMatchesTheCpuStandIn) {
    const auto checker =
        engine::Texture2D::FromPixels(2, 2,
                                      {engine::Color32(255, 0, 0, 255), engine::Color32(0, 255, 0, 255),
                                       engine::Color32(0, 0, 255, 255), engine::Color32(255, 255, 255, 128)});
    // Point filtering gives each pixel the colour of one texel; blending between neighbours would
    // blur the flat areas that are checked at the end.
    checker->filterMode = engine::FilterMode::Point;
    engine::Material stamp(engine::BuiltinShaders::kTextureStamp);
    stamp.SetVector("_Texture_ST", {0.25f, 0.25f, 0.5f, 0.5f});
    stamp.SetColor("_Color", {1.0f, 1.0f, 0.0f, 1.0f});
    // Builds equal commands for each target. They hold the address of stamp, which has to outlive
    // both executions.
    const auto work = [&](std::shared_ptr<engine::RenderTexture> target) {
        return std::vector<engine::TextureCommand>{
            engine::TextureCommand::Clear(target, engine::Color::Black),
            engine::TextureCommand::Blit(checker, target, &stamp),
        };
    };
    auto onGpu = std::make_shared<engine::RenderTexture>(8, 8, 0);
    engine::RenderFrame frame;
    frame.textureCommands = work(onGpu);
    // Render also carries out the texture commands, so no camera is needed for this frame.
    m_renderer->Render(frame, m_screen);
    const auto gpu = m_renderer->ReadPixels(onGpu.get());
    auto onCpu = std::make_shared<engine::RenderTexture>(8, 8, 0);
    engine::CpuTextureCommands::Execute(work(onCpu));
    const auto cpu = engine::CpuTextureCommands::Read(*onCpu);
    ASSERT_TRUE(gpu && cpu);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const engine::Color32 a = gpu->GetPixel(x, y);
            const engine::Color32 b = cpu->GetPixel(x, y);
            // Two steps out of 255 allow for different rounding on the GPU.
            EXPECT_NEAR(a.r, b.r, 2) << x << "," << y;
            EXPECT_NEAR(a.g, b.g, 2) << x << "," << y;
            EXPECT_NEAR(a.b, b.b, 2) << x << "," << y;
            EXPECT_NEAR(a.a, b.a, 2) << x << "," << y;
        }
    }
    // The yellow-tinted blue texel is black; the premultiplied white one at half alpha adds full yellow.
    EXPECT_EQ(cpu->GetPixel(4, 6), engine::Color32(0, 0, 0, 255));
    // Fixed values as well as the comparison, so the test can't pass with both sides wrong in the
    // same way.
    EXPECT_EQ(cpu->GetPixel(6, 6), engine::Color32(255, 255, 0, 255));
}

} // namespace
