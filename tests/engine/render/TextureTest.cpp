/*
 * Checks that textures survive a PNG round trip, refuse bad input and resize in place, and that
 * several images can be packed into one atlas. Rows count from the bottom throughout. Loading and
 * building report failure with a null result, and the tests capture the log where the message
 * matters.
 */
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "tests/support/TempDirectory.h"

namespace {

TEST(TextureTest, PngRoundTripKeepsRowsBottomFirst) {
    engine::Texture2D image(3, 2, engine::Color32(0, 0, 0, 255));
    image.SetPixel(0, 0, {255, 0, 0, 255}); // bottom-left
    image.SetPixel(2, 1, {0, 0, 255, 128}); // top-right
    const TempDirectory dir;
    const std::string path = (dir.Path() / "texture.png").string();
    ASSERT_TRUE(image.SavePng(path));
    const auto loaded = engine::Texture2D::LoadPng(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Size(), glm::ivec2(3, 2));
    // The two marked pixels sit in opposite corners of a 3 by 2 image, so a flip in either
    // direction changes the list. The alpha of 128 shows that transparency is kept as well.
    EXPECT_EQ(loaded->Pixels(), image.Pixels());
}

TEST(TextureTest, BadInputIsReportedNotCrashed) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Texture2D::LoadPng("/nonexistent/picture.png"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nonexistent/picture.png"));
    const std::uint8_t garbage[] = {1, 2, 3, 4};
    EXPECT_EQ(engine::Texture2D::FromPngMemory(garbage, sizeof garbage, "garbage"), nullptr);
    // A 2 by 2 texture needs four pixels, and three are refused.
    EXPECT_EQ(engine::Texture2D::FromPixels(2, 2, std::vector<engine::Color32>(3)), nullptr);
    engine::Texture2D image(2, 2);
    // Writing outside the image is ignored, and reading outside gives a default colour.
    image.SetPixel(5, 5, {});
    EXPECT_EQ(image.GetPixel(-1, 0), engine::Color32());
}

TEST(TextureTest, ResizeKeepsTheSharedCornerAndChangesTheRevision) {
    engine::Texture2D image(2, 2, {9, 9, 9, 9});
    // Read before resizing, since the check needs a strictly larger number afterwards.
    const auto revision = image.Revision();
    image.Resize(4, 1, {1, 1, 1, 1});
    // Going from 2 by 2 to 4 by 1 keeps (0, 0) and (1, 0), drops the upper row and fills the two
    // new columns with the given colour.
    EXPECT_EQ(image.GetPixel(1, 0), engine::Color32(9, 9, 9, 9));
    EXPECT_EQ(image.GetPixel(3, 0), engine::Color32(1, 1, 1, 1));
    EXPECT_GT(image.Revision(), revision);
}

TEST(TextureTest, AtlasPacksImagesWithoutOverlapInInsertionOrder) {
    std::vector<engine::SpriteAtlas::Source> sources;
    for (int i = 0; i < 5; ++i) {
        // Shades 0, 40, 80, 120 and 160 all differ, so the centre texel tells which image ended up
        // in a rect. Widths grow from 30 to 58.
        const auto shade = static_cast<std::uint8_t>(40 * i);
        sources.push_back(
            {"icon" + std::to_string(i),
             std::make_shared<engine::Texture2D>(30 + i * 7, 20, engine::Color32(shade, 0, 0, 255))});
    }
    const auto atlas = engine::SpriteAtlas::Build(sources);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Sprites().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const engine::Sprite& sprite = atlas->Sprites()[i];
        EXPECT_EQ(sprite.name, sources[i].name);
        EXPECT_EQ(sprite.rect.width, static_cast<float>(sources[i].image->Width()));
        // The centre texel is the source's colour.
        const auto centre = sprite.rect.Center();
        EXPECT_EQ(atlas->GetTexture()->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)),
                  sources[i].image->GetPixel(0, 0));
        // Starting at i + 1 visits each pair once. A product of zero allows rects that share an
        // edge but have no common area.
        for (std::size_t j = i + 1; j < 5; ++j) {
            EXPECT_EQ(sprite.rect.Intersect(atlas->Sprites()[j].rect).width *
                          sprite.rect.Intersect(atlas->Sprites()[j].rect).height,
                      0.0f);
        }
        const glm::vec4 uv = sprite.UvRect();
        EXPECT_FLOAT_EQ(uv.x, sprite.rect.x / static_cast<float>(atlas->GetTexture()->Width()));
    }
    // Find returns a pointer into the atlas's own sprite list, not a copy.
    EXPECT_EQ(atlas->Find("icon3"), &atlas->Sprites()[3]);
    EXPECT_EQ(atlas->Find("missing"), nullptr);
    engine::LogCapture log;
    // With 128 as the last argument a 200 by 200 image has no place to go, so the whole build
    // fails.
    EXPECT_EQ(engine::SpriteAtlas::Build({{"huge", std::make_shared<engine::Texture2D>(200, 200)}}, 2, 128),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "do not fit"));
}

} // namespace
