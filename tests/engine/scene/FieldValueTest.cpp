/*
 * Checks that values written in a template file arrive in component fields with the right type and
 * content. Each parameterized case supplies a set of fields and a check; the test reads a template
 * around them, instantiates it and hands the resulting component to the check. The cases span
 * scalars, vectors, colours, lists, records, references, asset keys, curves and gradients.
 * Separate tests cover named transform types and fields inherited from a base component.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace engine {
namespace {

using scenetest::BigKitchen;
using scenetest::Kitchen;
using scenetest::Mood;
using scenetest::Probe;

/// A template whose root carries a Kitchen with the given fields, next to a probe child to refer to.
nlohmann::json KitchenTemplate(const nlohmann::json& fields, const std::string& type = "Kitchen") {
    // The three ids serve the reference cases: "house" is the root, "pantry" its child, and
    // "probe" the component on that child.
    return {{"root",
             {{"name", "House"},
              {"id", "house"},
              {"components", {{{"type", type}, {"fields", fields}}}},
              {"children",
               {{{"name", "Pantry"},
                 {"id", "pantry"},
                 {"components", {{{"type", "Probe"}, {"id", "probe"}, {"fields", {{"m_label", "P"}}}}}}}}}}}};
}

struct FieldCase {
    const char* name;
    nlohmann::json fields;
    // Runs after instantiation, so references already point at live objects and can be followed.
    std::function<void(const Kitchen&)> check;
};

class FieldValueTest : public ::testing::TestWithParam<FieldCase> {
protected:
    FieldValueTest() { Log::SetConsoleEnabled(false); }
    // A fresh engine for each case, built before the test body instantiates anything.
    Engine m_engine;
};

TEST_P(FieldValueTest, FileValueReachesTheField) {
    std::string error;
    const auto objectTemplate = ObjectTemplate::Read(KitchenTemplate(GetParam().fields), "house.json", error);
    // Stops the test here with the reader's message, because the next statement dereferences the
    // template.
    ASSERT_NE(objectTemplate, nullptr) << error;
    GameObject* house = objectTemplate->Instantiate();
    ASSERT_NE(house, nullptr);
    GetParam().check(*house->GetComponent<Kitchen>());
}

// A key lists time and value, optionally followed by tangents. The first key leaves its tangents
// out and the second gives both.
const nlohmann::json kCurve = nlohmann::json::parse(R"([[0, 0], [1, 2, 0.5, 0.5]])");
// Mixes a hex colour with a channel list on purpose, so one gradient covers both notations.
const nlohmann::json kGradient = nlohmann::json::parse(R"({"mode": "Fixed",
    "colorKeys": [{"color": "#FF0000", "time": 0}, {"color": [0, 0, 1], "time": 1}],
    "alphaKeys": [{"alpha": 0.5, "time": 0}]})");

// The shape of the value decides how it is read. Three numbers for a rotation are Euler degrees,
// while four are x, y, z, w and get normalized: {0, 0, 0, 2} becomes the identity, written quat(1,
// 0, 0, 0) because glm's constructor takes w first. An enum accepts its name or its number, here 3
// for Angry. A colour given as three channels gets alpha 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldValueTest,
    ::testing::Values(
        FieldCase{"Bool", {{"m_flag", true}}, [](const Kitchen& k) { EXPECT_TRUE(k.m_flag); }},
        FieldCase{"Int", {{"m_count", -12}}, [](const Kitchen& k) { EXPECT_EQ(k.m_count, -12); }},
        FieldCase{"FloatFromInt", {{"m_speed", 3}}, [](const Kitchen& k) { EXPECT_FLOAT_EQ(k.m_speed, 3.0f); }},
        FieldCase{"String", {{"m_title", "Hut"}}, [](const Kitchen& k) { EXPECT_EQ(k.m_title, "Hut"); }},
        FieldCase{"EnumByName", {{"m_mood", "Angry"}}, [](const Kitchen& k) { EXPECT_EQ(k.m_mood, Mood::Angry); }},
        FieldCase{"EnumByValue", {{"m_mood", 3}}, [](const Kitchen& k) { EXPECT_EQ(k.m_mood, Mood::Angry); }},
        FieldCase{"Vectors",
                  {{"m_v2", {1, 2}}, {"m_v3", {1, 2, 3}}, {"m_v4", {1, 2, 3, 4}}},
                  [](const Kitchen& k) {
                      EXPECT_EQ(k.m_v2, glm::vec2(1, 2));
                      EXPECT_EQ(k.m_v3, glm::vec3(1, 2, 3));
                      EXPECT_EQ(k.m_v4, glm::vec4(1, 2, 3, 4));
                  }},
        FieldCase{"QuatFromEulerDegrees", {{"m_turn", {0, 90, 0}}},
                  [](const Kitchen& k) { EXPECT_NEAR(Angle(k.m_turn, Euler(0, 90, 0)), 0.0f, 1e-2f); }},
        FieldCase{"QuatFromComponents", {{"m_turn", {0, 0, 0, 2}}},
                  [](const Kitchen& k) { EXPECT_EQ(k.m_turn, glm::quat(1, 0, 0, 0)); }},
        FieldCase{"ColorFromHex", {{"m_tint", "#FF000080"}},
                  [](const Kitchen& k) {
                      EXPECT_FLOAT_EQ(k.m_tint.r, 1.0f);
                      // Hex 80 is 128 of 255, about 0.502, hence the tolerance around one half.
                      EXPECT_NEAR(k.m_tint.a, 0.5f, 0.01f);
                  }},
        FieldCase{"ColorFromChannels", {{"m_tint", {0.5, 0.25, 0}}},
                  [](const Kitchen& k) { EXPECT_EQ(k.m_tint, Color(0.5f, 0.25f, 0.0f, 1.0f)); }},
        FieldCase{"Lists",
                  {{"m_names", {"a", "b"}}, {"m_points", {{1, 1, 1}, {2, 2, 2}}}},
                  [](const Kitchen& k) {
                      EXPECT_EQ(k.m_names, (std::vector<std::string>{"a", "b"}));
                      EXPECT_EQ(k.m_points.at(1), glm::vec3(2, 2, 2));
                  }},
        FieldCase{"Records",
                  {{"m_stats", {{"m_count", 2}, {"m_rolls", {6, 1}}, {"m_switches", {true, false}}}},
                   {"m_statsList", {{{"m_weight", 1.5}}}}},
                  [](const Kitchen& k) {
                      EXPECT_EQ(k.m_stats.m_count, 2);
                      EXPECT_EQ(k.m_stats.m_rolls, (std::vector<int>{6, 1}));
                      EXPECT_EQ(k.m_stats.m_switches, (std::vector<bool>{true, false}));
                      // The record in the file names only m_weight, so a record may be given in
                      // part.
                      EXPECT_FLOAT_EQ(k.m_statsList.at(0).m_weight, 1.5f);
                  }},
        FieldCase{"References",
                  {{"m_object", {{"$ref", "pantry"}}}, {"m_transform", {{"$ref", "house"}}}, {"m_probe", {{"$ref", "probe"}}}},
                  [](const Kitchen& k) {
                      EXPECT_EQ(k.m_object->Name(), "Pantry");
                      // The id "house" belongs to the object that carries this component, so a
                      // transform field given an object id yields that object's own transform.
                      EXPECT_EQ(k.m_transform.Get(), &k.GetTransform());
                      // Here the reference names the component's own id. The
                      // ComponentByItsObjectId case reaches the same probe through the id of the
                      // object holding it.
                      EXPECT_EQ(k.m_probe->m_label, "P");
                  }},
        FieldCase{"ComponentByItsObjectId", {{"m_probe", {{"$ref", "pantry"}}}},
                  [](const Kitchen& k) { EXPECT_EQ(k.m_probe->m_label, "P"); }},
        FieldCase{"NullReference", {{"m_probe", nullptr}}, [](const Kitchen& k) { EXPECT_FALSE(k.m_probe); }},
        FieldCase{"AssetKeys",
                  {{"m_asset", {{"$asset", "Sounds/hit"}}}},
                  [](const Kitchen& k) { EXPECT_EQ(k.m_asset.RuntimeKey(), "Sounds/hit"); }},
        FieldCase{"Curve", {{"m_curve", kCurve}},
                  [](const Kitchen& k) {
                      // Guards the index below. Inside a lambda a failed ASSERT leaves only the
                      // lambda, which is enough here because nothing follows it in the test.
                      ASSERT_EQ(k.m_curve.Keys().size(), 2u);
                      // The third number of the second key is its incoming tangent.
                      EXPECT_FLOAT_EQ(k.m_curve.Keys()[1].inTangent, 0.5f);
                  }},
        FieldCase{"CurveWithWrapModes", {{"m_curve", {{"keys", kCurve}, {"postWrapMode", "Loop"}}}},
                  [](const Kitchen& k) { EXPECT_EQ(k.m_curve.PostWrapMode(), CurveWrapMode::Loop); }},
        FieldCase{"Gradient", {{"m_gradient", kGradient}},
                  [](const Kitchen& k) {
                      EXPECT_EQ(k.m_gradient.Mode(), GradientMode::Fixed);
                      ASSERT_EQ(k.m_gradient.ColorKeys().size(), 2u);
                      // The second colour key was written as [0, 0, 1], so full blue shows that
                      // the channel list was read in order.
                      EXPECT_FLOAT_EQ(k.m_gradient.ColorKeys()[1].color.b, 1.0f);
                      EXPECT_FLOAT_EQ(k.m_gradient.AlphaKeys()[0].alpha, 0.5f);
                  }}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(TransformKinds, AnObjectGetsTheNamedTransformWithItsFields) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    const nlohmann::json frame{{"type", "Frame"}, {"position", {1, 0, 0}}, {"fields", {{"m_margin", 2}}}};
    // Refers to the left panel by id, which shows that references work in a transform's fields
    // just as in a component's.
    const nlohmann::json linked{{"type", "Frame"}, {"fields", {{"m_sibling", {{"$ref", "left"}}}}}};
    std::string error;
    const auto objectTemplate =
        ObjectTemplate::Read({{"root",
                               {{"name", "Panel"},
                                {"children",
                                 {{{"name", "Left"}, {"id", "left"}, {"transform", frame}},
                                  {{"name", "Right"}, {"transform", linked}}}}}}},
                             "panel.json", error);
    ASSERT_NE(objectTemplate, nullptr) << error;
    GameObject* panel = objectTemplate->Instantiate();
    // The cast succeeds only if the object was created with the named transform type. Children
    // keep their order from the file, so index 0 is Left.
    auto* left = dynamic_cast<scenetest::Frame*>(panel->GetTransform().GetChild(0));
    auto* right = dynamic_cast<scenetest::Frame*>(panel->GetTransform().GetChild(1));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_FLOAT_EQ(left->m_margin, 2.0f);
    EXPECT_EQ(left->LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(right->m_sibling.Get(), left);
    // The root names no transform type, so it must not get a Frame even though its children do.
    EXPECT_EQ(dynamic_cast<scenetest::Frame*>(&panel->GetTransform()), nullptr);

    // Starts capturing only now, so the count below covers the failed creation alone.
    LogCapture log;
    // Kitchen is a registered type but not a transform, so creation must return null and log one
    // error.
    EXPECT_EQ(GameObject::Create("Odd", nullptr, *TypeRegistry::Instance().Find<Kitchen>()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(FieldInheritance, ADerivedComponentTakesItsBasesFields) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    std::string error;
    const auto objectTemplate = ObjectTemplate::Read(
        KitchenTemplate({{"m_ovens", 2}, {"m_count", 5}}, "BigKitchen"), "big.json", error);
    ASSERT_NE(objectTemplate, nullptr) << error;
    // Both fields sit in one flat list in the file, although m_count is also a field of plain
    // Kitchen. The derived type takes it along with its own m_ovens.
    const BigKitchen* kitchen = objectTemplate->Instantiate()->GetComponent<BigKitchen>();
    EXPECT_EQ(kitchen->m_ovens, 2);
    EXPECT_EQ(kitchen->m_count, 5);
}

} // namespace
} // namespace engine
