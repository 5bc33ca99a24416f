/*
 * Checks the sprites a registry can look up by key: the built-in shapes, which are there from
 * construction, and content sprites loaded by label. Loading is in two steps, because LoadLabel
 * only requests the sprites and they can be found once the database has been polled. The content
 * test writes its own files and catalog first, one good image and one broken, to show that a
 * failure is logged and does not stop the other.
 */
#include "engine/render/SpriteRegistry.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteAssetLoader.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/ContentFixture.h"

namespace {

using engine::SpriteRegistry;

// The downcast is unchecked, so it suits only keys whose sprite is backed by a Texture2D.
const engine::Texture2D& TextureOf(const SpriteRegistry& registry, std::string_view key) {
    const engine::Sprite* sprite = registry.FindSprite(key);
    EXPECT_NE(sprite, nullptr) << key;
    return static_cast<const engine::Texture2D&>(*sprite->texture);
}

TEST(SpriteRegistryTest, BuiltInSpritesAreWhiteShapesWithSmoothEdges) {
    const SpriteRegistry registry;
    EXPECT_EQ(registry.FindSprite(SpriteRegistry::kWhite)->texture, registry.White().texture);
    const engine::Texture2D& circle = TextureOf(registry, SpriteRegistry::kCircle);
    EXPECT_EQ(circle.GetPixel(64, 64), engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(circle.GetPixel(0, 0).a, 0) << "outside the disc";
    // Pixel (64, 0) lies where the disc touches the bottom edge, so it is partly covered and its
    // alpha falls between the two extremes.
    const engine::Color32 rim = circle.GetPixel(64, 0);
    EXPECT_GT(rim.a, 0);
    EXPECT_LT(rim.a, 255) << "the edge is smoothed";

    const engine::Sprite& rounded = *registry.FindSprite(SpriteRegistry::kRounded);
    EXPECT_EQ(rounded.border, glm::vec4(32.0f)) << "sliced images keep the corner radius";
    const auto& texture = static_cast<const engine::Texture2D&>(*rounded.texture);
    // Pixel (1, 1) is within the 32 pixel corner but outside its arc, while (64, 1) is on the
    // straight edge between two corners.
    EXPECT_EQ(texture.GetPixel(1, 1).a, 0);
    EXPECT_EQ(texture.GetPixel(64, 1).a, 255);
    EXPECT_EQ(registry.FindSprite("nothing"), nullptr);
}

TEST(SpriteRegistryTest, ContentSpritesLoadByLabelAndBrokenFilesAreReported) {
    engine::Log::SetConsoleEnabled(false);
    engine::testing::ContentFixture content;
    // Unequal sides make a swap of width and height show up in the size check.
    engine::Texture2D image(8, 4, engine::Color32(200, 10, 10, 255));
    std::filesystem::create_directories(content.Dir() / "sprites");
    ASSERT_TRUE(image.SavePng((content.Dir() / "sprites/coin.png").string()));
    content.Write("sprites/broken.png", "not a png");
    content.Catalog(
        {engine::testing::ContentFixture::Entry("Sprites/coin", "Sprite", "sprites/coin.png", {"ui"}),
         engine::testing::ContentFixture::Entry("Sprites/broken", "Sprite", "sprites/broken.png", {"ui"})});
    engine::AssetDatabase database(content.Dir());
    database.RegisterLoader(std::string(engine::SpriteAssetLoader::kType),
                            std::make_shared<engine::SpriteAssetLoader>());
    SpriteRegistry registry;
    // The capture has to exist before loading starts, or the error for the broken file would be
    // missed.
    engine::LogCapture log;

    registry.LoadLabel(database, "ui");
    EXPECT_EQ(registry.FindSprite("Sprites/coin"), nullptr) << "loads finish on the database's update";
    database.Poll();

    const engine::Texture2D& coin = TextureOf(registry, "Sprites/coin");
    EXPECT_EQ(coin.Size(), glm::ivec2(8, 4));
    EXPECT_EQ(coin.GetPixel(3, 2), engine::Color32(200, 10, 10, 255));
    // Comparing addresses shows that both lookups lead to one texture, not to two copies.
    EXPECT_EQ(registry.FindTexture("Sprites/coin"), &coin);
    EXPECT_EQ(registry.FindSprite("Sprites/broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sprites/broken.png")) << "the bad file is named";
}

} // namespace
