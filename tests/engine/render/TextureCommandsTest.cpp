/*
 * Runs clear and blit commands on the CPU and reads the pixels back to check placement, blending,
 * copying and release. Most tests execute commands directly; the last one queues them on the
 * render system, which hands them to the next frame for a renderer to run. Pixel coordinates start
 * at the bottom-left, for sources as well as targets.
 */
#include "engine/render/CpuTextureCommands.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

const engine::Color32 kBlack(0, 0, 0, 255);
const engine::Color32 kRed(255, 0, 0, 255);
const engine::Color32 kGreen(0, 255, 0, 255);
const engine::Color32 kBlue(0, 0, 255, 255);
const engine::Color32 kWhite(255, 255, 255, 255);

/// A 2x2 point-sampled source: red, green along the bottom row, blue, white along the top.
std::shared_ptr<engine::Texture2D> Checker() {
    // Pixels are listed row by row from the bottom, so blue is at (0, 1). Point filtering keeps
    // the four colours unmixed and lets the tests compare them exactly.
    auto texture = engine::Texture2D::FromPixels(2, 2, {kRed, kGreen, kBlue, kWhite});
    texture->filterMode = engine::FilterMode::Point;
    return texture;
}

// In st, x and y are the offset of the stamp's centre from the target's centre, z and w its size,
// all as fractions of the target. On a 4 pixel wide target, 0.25 and 0.5 give a centre at 3 and a
// width of 2, so columns 2 and 3.
engine::Material Stamp(const glm::vec4& st, const engine::Color& tint = engine::Color::White) {
    engine::Material material(engine::BuiltinShaders::kTextureStamp);
    material.SetVector("_Texture_ST", st);
    material.SetColor("_Color", tint);
    return material;
}

TEST(TextureCommandsTest, AStampLandsWhereItsPlacementSays) {
    auto target = std::make_shared<engine::RenderTexture>(4, 4, 0);
    engine::CpuTextureCommands::Execute(engine::TextureCommand::Clear(target, engine::Color::Black));
    // Centre a quarter of the target right and up of the middle, half its size: the top-right quadrant.
    const engine::Material material = Stamp({0.25f, 0.25f, 0.5f, 0.5f});
    engine::CpuTextureCommands::Execute(engine::TextureCommand::Blit(Checker(), target, &material));
    const auto image = engine::CpuTextureCommands::Read(*target);
    ASSERT_NE(image, nullptr);
    struct Case {
        int x, y;
        engine::Color32 expected;
    };
    // At that size each source texel fills one target pixel. The black cases at (1, 2) and (2, 1)
    // touch the stamp's edges and would catch a spill by one pixel.
    for (const Case& c : {Case{2, 2, kRed}, Case{3, 2, kGreen}, Case{2, 3, kBlue}, Case{3, 3, kWhite},
                          Case{1, 2, kBlack}, Case{2, 1, kBlack}, Case{0, 0, kBlack}}) {
        EXPECT_EQ(image->GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST(TextureCommandsTest, TintAndAlphaLayTheStampOverWhatIsThere) {
    auto target = std::make_shared<engine::RenderTexture>(2, 2, 0);
    engine::CpuTextureCommands::Execute(engine::TextureCommand::Clear(target, engine::Color::Blue));
    auto white = std::make_shared<engine::Texture2D>(1, 1, kWhite);
    // Red at half alpha over blue: half of each.
    const engine::Material material = Stamp({0.0f, 0.0f, 1.0f, 1.0f}, engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    engine::CpuTextureCommands::Execute(engine::TextureCommand::Blit(white, target, &material));
    // Half of 255 is 127.5, which rounds to 128. Alpha has to stay 255: weighting it like the
    // colours would give 0.5 * 0.5 + 0.5 = 0.75.
    EXPECT_EQ(engine::CpuTextureCommands::Read(*target)->GetPixel(1, 1), engine::Color32(128, 0, 128, 255));
}

TEST(TextureCommandsTest, ABlitWithoutMaterialCopiesAndReleaseDropsThePixels) {
    auto target = std::make_shared<engine::RenderTexture>(4, 4, 0);
    engine::CpuTextureCommands::Execute(engine::TextureCommand::Blit(Checker(), target));
    // Without a material the source is stretched over the whole target, so each texel covers a 2
    // by 2 block.
    const auto image = engine::CpuTextureCommands::Read(*target);
    EXPECT_EQ(image->GetPixel(0, 0), kRed);
    EXPECT_EQ(image->GetPixel(3, 0), kGreen);
    EXPECT_EQ(image->GetPixel(3, 3), kWhite);
    target->Release();
    EXPECT_EQ(engine::CpuTextureCommands::Read(*target), nullptr);
}

TEST(TextureCommandsTest, QueuedWorkRunsWithTheNextFrameOnlyOnce) {
    engine::Log::SetConsoleEnabled(false);
    // The variable hides the namespace of the same name, yet engine:: below still works because
    // lookup before :: ignores variables.
    engine::Engine engine;
    auto& renderSystem = engine.System<engine::RenderSystem>();
    auto target = std::make_shared<engine::RenderTexture>(2, 2, 0);
    renderSystem.QueueTextureCommand(engine::TextureCommand::Clear(target, engine::Color::Green));
    engine::LogCapture log;
    // A missing target is reported when queued, and the command is dropped, which is why the frame
    // below holds one command.
    renderSystem.QueueTextureCommand(engine::TextureCommand::Clear(nullptr, engine::Color::Green));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no target"));
    engine::RenderFrame frame;
    renderSystem.BuildFrame(frame);
    ASSERT_EQ(frame.textureCommands.size(), 1u);
    engine::NullRenderer renderer;
    renderer.Render(frame, {540, 960});
    EXPECT_EQ(renderer.ReadPixels(target.get())->GetPixel(1, 0), kGreen);
    // Building into the same frame again must also empty the list left from the first build.
    renderSystem.BuildFrame(frame);
    EXPECT_TRUE(frame.textureCommands.empty());
}

} // namespace
