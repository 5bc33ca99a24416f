/*
 * Feeds broken templates and scenes to the readers and checks that each one returns null with an
 * exact message instead of throwing. Most cases share one small house document in which a single
 * part is wrong, so the message can be traced to that part. The parameterized test compares the
 * full text, while a separate test checks that a huge value is shortened. The last test covers
 * files that cannot be read or have the wrong top-level shape.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneDescription.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace engine {
namespace {

struct BadCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char* name;
    /// The root object of house.json, with a Pantry child.
    nlohmann::json root;
    /// The whole reported message.
    const char* message;
};

// Builds a document that is meant to fail only through what the caller passes in. The extra braces
// around the component and the child make one-element lists, not objects. An empty pair of braces
// as the first argument gives a null "fields" value.
nlohmann::json House(const nlohmann::json& kitchenFields,
                     const nlohmann::json& pantry = {{"name", "Pantry"}}) {
    return {{"name", "House"},
            {"id", "house"},
            {"components", {{{"type", "Kitchen"}, {"fields", kitchenFields}}}},
            {"children", {pantry}}};
}

class BadFileTest : public ::testing::TestWithParam<BadCase> {
protected:
    BadFileTest() { Log::SetConsoleEnabled(false); }
};

TEST_P(BadFileTest, FailsNamingFileObjectAndField) {
    // The capture must exist before the read, since it is what counts the errors logged during it.
    LogCapture log;
    std::string error;
    EXPECT_EQ(ObjectTemplate::Read({{"root", GetParam().root}}, "house.json", error), nullptr);
    EXPECT_EQ(error, GetParam().message);
    // Only a minimum is required, so extra log lines do not break the test; the returned message
    // is what is matched exactly.
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
}

TEST(BadFileValueTest, ADeepBadValueIsQuotedAsAShortExcerpt) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    nlohmann::json deep = nlohmann::json::array();
    for (int level = 0; level < 200; ++level) {
        // The nested array goes first, so the printed value opens with a long run of brackets. Two
        // hundred levels with 100 letters each make over 20,000 characters if quoted whole.
        deep = nlohmann::json::array({deep, std::string(100, 'x')});
    }
    std::string error;
    EXPECT_EQ(ObjectTemplate::Read({{"root", House({{"m_count", deep}})}}, "house.json", error), nullptr);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The tail is left open because the excerpt's exact cut is not fixed here.
    EXPECT_EQ(error.rfind("house.json: object 'House', component 'Kitchen', field 'm_count': must be an "
                          "integer, not [[[[",
                          0),
              0u)
        << error;
    EXPECT_LT(error.size(), 200u) << "the value is quoted as an excerpt, not whole";
}

// Positions inside lists appear in the field path counted from 0, as in "m_statsList/0/m_count".
// The value 5000000000 is a valid JSON integer but above 2147483647, the most a 32-bit int holds,
// so it gets a range message and not a type message. Objects are named by their path from the
// root, as in "House/Pantry". The messages are compared in full, so any rewording in the reader
// must be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadCase{"UnknownComponentType",
                {{"name", "House"}, {"components", {{{"type", "Nope"}}}}},
                "house.json: object 'House', field 'components/0': unknown component type 'Nope'"},
        BadCase{"TransformAsComponent",
                {{"name", "House"}, {"components", {{{"type", "Transform"}}}}},
                "house.json: object 'House', field 'components/0': 'Transform' is set through the object's "
                "\"transform\", not as a component"},
        BadCase{"TransformOfAnotherKind",
                {{"name", "House"}, {"transform", {{"type", "Kitchen"}}}},
                "house.json: object 'House', field 'transform/type': 'Kitchen' is not a Transform type that "
                "can be "
                "created"},
        BadCase{"UnknownField", House({{"m_nope", 1}}),
                "house.json: object 'House', component 'Kitchen', field 'm_nope': unknown field of Kitchen"},
        BadCase{"WrongFieldType", House({{"m_count", "many"}}),
                "house.json: object 'House', component 'Kitchen', field 'm_count': must be an integer, not "
                "\"many\""},
        BadCase{
            "IntegerOutOfRange", House({{"m_count", 5000000000LL}}),
            "house.json: object 'House', component 'Kitchen', field 'm_count': 5000000000 is out of range"},
        BadCase{"WrongTypeDeepInAList", House({{"m_statsList", {{{"m_count", 1.5}}}}}),
                "house.json: object 'House', component 'Kitchen', field 'm_statsList/0/m_count': must be an "
                "integer, not 1.5"},
        BadCase{"UnknownEnumName", House({{"m_mood", "Sad"}}),
                "house.json: object 'House', component 'Kitchen', field 'm_mood': \"Sad\" is not one of: "
                "Calm, Angry"},
        BadCase{"DanglingReference", House({{"m_object", {{"$ref", "ghost"}}}}),
                "house.json: object 'House', component 'Kitchen', field 'm_object': no object or component "
                "has the "
                "id 'ghost' in this file"},
        BadCase{
            "ReferenceToAnObjectWithoutTheComponent", House({{"m_probe", {{"$ref", "house"}}}}),
            "house.json: object 'House', component 'Kitchen', field 'm_probe': object 'house' has no Probe "
            "component"},
        BadCase{
            "MalformedReference", House({{"m_object", "house"}}),
            "house.json: object 'House', component 'Kitchen', field 'm_object': a reference is {\"$ref\": "
            "\"local id\"} or null, not \"house\""},
        BadCase{"ProblemInAChild", House({}, {{"name", "Pantry"}, {"layer", "Cellar"}}),
                "house.json: object 'House/Pantry', field 'layer': no layer is named \"Cellar\""},
        BadCase{"DuplicateId", House({}, {{"name", "Pantry"}, {"id", "house"}}),
                "house.json: object 'House', field 'id': the id 'house' is used twice in this file"},
        BadCase{"UnknownObjectMember", House({}, {{"name", "Pantry"}, {"colour", "red"}}),
                "house.json: object 'House/Pantry', field 'colour': unknown member of an object"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(BadSceneFile, AMissingOrMalformedFileIsReportedNotThrown) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    std::string error;
    // The first argument is the path to open and the second the name to report. A file that cannot
    // be read is reported by its path, while malformed content is reported by the short name.
    EXPECT_EQ(SceneDescription::Load("/nonexistent/scene.json", "scene.json", error), nullptr);
    EXPECT_EQ(error, "/nonexistent/scene.json: cannot be read");
    EXPECT_EQ(SceneDescription::Read(nlohmann::json::array(), "scene.json", error), nullptr);
    EXPECT_EQ(error, "scene.json: a scene is {\"objects\": [root objects]}");
    // This has the shape of a scene, which the template reader must refuse because there is no
    // "root". The same error string serves all three calls, so each failure has to replace the
    // previous text.
    EXPECT_EQ(ObjectTemplate::Read({{"objects", nlohmann::json::array()}}, "t.json", error), nullptr);
    EXPECT_EQ(error, "t.json: a template is {\"root\": {object}}");
}

} // namespace
} // namespace engine
