/*
 * Checks a material as a store of named values, without a renderer. A value is kept under its name
 * together with its kind, whether or not the shader has a use for it, and can be read by name or
 * by the id from PropertyToId. A read that finds nothing suitable returns a fallback.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace {

TEST(MaterialTest, PropertiesTheShaderDoesNotReadAreKept) {
    engine::Material material("Lit/VertexColor");
    material.SetColor("ColorStart", engine::Color::Red);
    material.SetFloat("Transition", 0.25f);
    material.SetInt("_Colors", 3);
    material.SetVector("SomethingOnlyTheGameKnows", {1, 2, 3, 4});
    EXPECT_EQ(material.GetColor("ColorStart"), engine::Color::Red);
    EXPECT_FLOAT_EQ(material.GetFloat("Transition"), 0.25f);
    EXPECT_EQ(material.GetInt(engine::PropertyToId("_Colors")), 3);
    EXPECT_EQ(material.GetVector("SomethingOnlyTheGameKnows"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material.PropertyName(engine::PropertyToId("Transition")), "Transition");
    EXPECT_EQ(material.PropertyCount(), 4u);
}

TEST(MaterialTest, MissingOrOtherKindReadsTheFallback) {
    engine::Material material;
    material.SetInt("_Alphas", 2);
    material.SetColor("_BaseColor", engine::Color::Blue);
    // Some kinds convert: an int reads as a float, and a colour reads as a vector. An int does not
    // read as a colour, nor a colour as a texture, so those give the fallback or null.
    EXPECT_FLOAT_EQ(material.GetFloat("_Alphas"), 2.0f);
    EXPECT_EQ(material.GetColor("_Alphas", engine::Color::White), engine::Color::White);
    EXPECT_FLOAT_EQ(material.GetFloat("Missing", -1.0f), -1.0f);
    EXPECT_EQ(material.GetVector("_BaseColor"), engine::Color::Blue.ToVec4());
    EXPECT_EQ(material.GetTexture("_BaseColor"), nullptr);
    EXPECT_FALSE(material.HasProperty("Missing"));
}

TEST(MaterialTest, CopiesAreIndependentInstances) {
    engine::Material shared("Voxel/Instanced");
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    shared.SetTexture("_MainTex", texture);
    shared.SetColor("ColorStart", engine::Color::Green);
    // The copy gets its own values, so the edit below leaves the original green. The texture is
    // shared: both materials point to the same one.
    engine::Material instance = shared;
    instance.SetColor("ColorStart", engine::Color::Yellow);
    EXPECT_EQ(shared.GetColor("ColorStart"), engine::Color::Green);
    EXPECT_EQ(instance.GetColor("ColorStart"), engine::Color::Yellow);
    EXPECT_EQ(instance.GetTexture("_MainTex"), texture);
    EXPECT_EQ(instance.ShaderName(), "Voxel/Instanced");
}

} // namespace
