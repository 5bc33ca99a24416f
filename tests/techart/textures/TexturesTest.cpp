/*
 * Checks a generator that fills square textures and saves them as PNG, and a renderer that stamps
 * textures into a render texture. Generating is immediate: the pixels can be read from the
 * returned texture at once. Stamps and clears are only queued, so a test must call DrawFrame
 * before it reads pixels back from the null renderer. Saving is tested against a temporary data
 * directory, under which the generator may write only inside its own output folder.
 */
#include "techart/textures/TextureGenerator.h"
#include "techart/textures/TextureRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

const engine::Color kOrange(1.0f, 0.5f, 0.0f, 1.0f);

class TexturesTest : public ::testing::Test {
protected:
    TexturesTest() { engine::Log::SetConsoleEnabled(false); }

    /// Draws the frame's queued texture work the way a headless run does.
    void DrawFrame() {
        engine::RenderFrame frame;
        m_engine.System<engine::RenderSystem>().BuildFrame(frame);
        m_renderer.Render(frame, {540, 960});
    }

    TempDirectory m_directory;
    // Bound to the path of m_directory, so it has to stay declared below it. In the same way
    // m_generator is built from m_object and must follow it, since members are initialised in the
    // order of declaration.
    const fs::path& m_dataDir = m_directory.Path();
    engine::Engine m_engine;
    engine::NullRenderer m_renderer;
    engine::GameObject* m_object = engine::GameObject::Create("Gen");
    techart::TextureGenerator* m_generator = m_object->AddComponent<techart::TextureGenerator>();
};

TEST_F(TexturesTest, GradientsRunTheWayTheirDirectionSays) {
    struct Case {
        techart::ColorMode mode;
        techart::GradientDirection direction;
        int x, y;
        float share;
    };
    using Mode = techart::ColorMode;
    using Direction = techart::GradientDirection;
    // The share is how much of the fill colour remains at a pixel. Left to right it is (256 - x) /
    // 256, so x = 0 gives 1 and x = 255 gives 1/256; right to left is the mirror image, (x + 1) /
    // 256. From the centre it falls with distance over 128: (64, 128) is 64 away and gives 0.5.
    // The corner is farther away than 128 and is expected at 0, not below.
    const Case cases[] = {
        {Mode::Solid, Direction::LeftToRight, 255, 0, 1.0f},
        {Mode::Gradient, Direction::LeftToRight, 0, 17, 1.0f},
        {Mode::Gradient, Direction::LeftToRight, 255, 0, 1.0f / 256.0f},
        {Mode::Gradient, Direction::RightToLeft, 0, 0, 1.0f / 256.0f},
        {Mode::Gradient, Direction::RightToLeft, 255, 200, 1.0f},
        {Mode::Gradient, Direction::CenterToEdge, 128, 128, 1.0f},
        {Mode::Gradient, Direction::CenterToEdge, 0, 0, 0.0f},
        {Mode::Gradient, Direction::CenterToEdge, 64, 128, 0.5f},
        {Mode::Gradient, Direction::EdgeToCenter, 0, 0, 1.0f},
        {Mode::Gradient, Direction::EdgeToCenter, 128, 128, 0.0f},
    };
    for (const Case& c : cases) {
        m_generator->SetFill(256, kOrange, c.mode, c.direction);
        const auto texture = m_generator->Generate();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Size(), glm::ivec2(256));
        EXPECT_EQ(texture->GetPixel(c.x, c.y), engine::Color32::FromColor(kOrange * c.share))
            << static_cast<int>(c.direction) << " " << c.x << "," << c.y;
    }
    engine::LogCapture log;
    // A size of 300 is refused: no texture comes back, and the error names the rejected value.
    m_generator->SetFill(300, kOrange, Mode::Solid, Direction::LeftToRight);
    EXPECT_EQ(m_generator->Generate(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "300"));
}

TEST_F(TexturesTest, SavingStaysInsideTheOutputFolder) {
    m_generator->SetFill(256, kOrange, techart::ColorMode::Solid, techart::GradientDirection::LeftToRight);
    m_generator->Generate();
    m_generator->SetSavePath("walls/orange.png");
    // The walls folder does not exist yet, so Save has to create it along with the output folder.
    // Reading the file back confirms the pixels as well as the path.
    ASSERT_TRUE(m_generator->Save(m_dataDir));
    const auto written = engine::Texture2D::LoadPng((m_dataDir / "techart/walls/orange.png").string());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetPixel(3, 3), engine::Color32::FromColor(kOrange));

    fs::create_directories(m_dataDir / "outside");
    // The link is made inside the techart folder, which exists only because the save above
    // succeeded; creating it earlier would fail for want of a parent.
    fs::create_directory_symlink(m_dataDir / "outside", m_dataDir / "techart/link");
    // Covers a step upwards, an absolute path, a path that starts inside and then climbs out, an
    // empty path, and a folder that is really a link elsewhere. The last one looks harmless as
    // text and shows only once the link is resolved.
    for (const char* path :
         {"../escape.png", "/tmp/escape.png", "walls/../../escape.png", "", "link/escape.png"}) {
        engine::LogCapture log;
        m_generator->SetSavePath(path);
        EXPECT_FALSE(m_generator->Save(m_dataDir)) << path;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing is written")) << path;
    }
    // Both climbing paths lead here: techart/.. and techart/walls/../.. are each the data
    // directory itself.
    EXPECT_FALSE(fs::exists(m_dataDir / "escape.png"));
    EXPECT_FALSE(fs::exists(m_dataDir / "outside/escape.png"));
}

TEST_F(TexturesTest, StampPlacementAsFractionsOfTheRect) {
    const techart::TextureRenderer renderer(engine::Rect(0.0f, 0.0f, 10.0f, 10.0f),
                                            techart::TextureRendererProps(), 8);
    struct Case {
        glm::vec2 pos;
        glm::vec4 st;
    };
    // The first pair is the stamp's offset from the rect's centre and the second its size, both as
    // fractions of the rect. For position (0, 2.5) in a 10 wide rect that is 0 - 0.5 = -0.5 and
    // 0.25 - 0.5 = -0.25, and size 2 gives 0.2.
    for (const Case& c :
         {Case{{5.0f, 5.0f}, {0.0f, 0.0f, 0.2f, 0.2f}}, Case{{10.0f, 5.0f}, {0.5f, 0.0f, 0.2f, 0.2f}},
          Case{{0.0f, 2.5f}, {-0.5f, -0.25f, 0.2f, 0.2f}}}) {
        EXPECT_EQ(renderer.CalculateST(c.pos, 2.0f), c.st) << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(TexturesTest, StampsLandOnTheCpuStandInWherePlaced) {
    techart::TextureRenderer renderer(engine::Rect(0.0f, 0.0f, 10.0f, 10.0f), techart::TextureRendererProps(),
                                      8);
    auto checker =
        engine::Texture2D::FromPixels(2, 2,
                                      {engine::Color32(255, 0, 0, 255), engine::Color32(0, 255, 0, 255),
                                       engine::Color32(0, 0, 255, 255), engine::Color32(255, 255, 255, 255)});
    // Point sampling keeps the four texels as flat blocks. Filtering would blend neighbouring
    // colours and break the exact comparisons below.
    checker->filterMode = engine::FilterMode::Point;
    renderer.Clear(engine::Color::Black);
    // Centred at (7.5, 7.5), 5 wide: the top-right quarter, each source texel over 2 x 2 pixels.
    renderer.Render(checker, {7.5f, 7.5f}, 5.0f);
    // A stamp drawn without a tint sets the material's colour to white, which leaves the texture's
    // own colours unchanged.
    EXPECT_EQ(renderer.Material().GetColor("_Color"), engine::Color::White);
    // A tinted stamp of the white texel's colour at the bottom-left pixel pair.
    renderer.Render(std::make_shared<engine::Texture2D>(1, 1), {0.625f, 0.625f}, 1.25f,
                    engine::Color::Yellow);
    DrawFrame();
    const auto image = m_renderer.ReadPixels(renderer.Texture().get());
    ASSERT_NE(image, nullptr);
    struct Case {
        int x, y;
        engine::Color32 expected;
    };
    // The 10 unit rect spans 8 pixels, or 0.8 pixels a unit. The checker covers 5..10, so pixels
    // 4..7, and (3, 3) keeps the black clear. The tinted stamp covers 0..1.25, exactly one pixel,
    // so (0, 0) is yellow and (1, 0) is still black.
    for (const Case& c :
         {Case{4, 4, {255, 0, 0, 255}}, Case{5, 5, {255, 0, 0, 255}}, Case{6, 4, {0, 255, 0, 255}},
          Case{4, 6, {0, 0, 255, 255}}, Case{7, 7, {255, 255, 255, 255}}, Case{3, 3, {0, 0, 0, 255}},
          Case{0, 0, {255, 235, 4, 255}}, Case{1, 0, {0, 0, 0, 255}}}) {
        EXPECT_EQ(image->GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    renderer.Dispose();
    // After Dispose the renderer has no pixels to give, so the read returns null and does not hand
    // back the old image.
    EXPECT_EQ(m_renderer.ReadPixels(renderer.Texture().get()), nullptr);
}

TEST_F(TexturesTest, ClearingWithATextureCopiesIt) {
    techart::TextureRenderer renderer(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), techart::TextureRendererProps(),
                                      4);
    renderer.Clear(std::make_shared<engine::Texture2D>(2, 2, engine::Color32(10, 20, 30, 255)));
    DrawFrame();
    // The far corner of the 4 x 4 target is read to show that the 2 x 2 source is stretched over
    // the whole of it.
    EXPECT_EQ(m_renderer.ReadPixels(renderer.Texture().get())->GetPixel(3, 3),
              engine::Color32(10, 20, 30, 255));
}

} // namespace
