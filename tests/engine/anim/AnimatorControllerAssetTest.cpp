/*
 * Checks that an animator graph loads as an asset and reaches an Animator created from a template.
 * The fixture writes a small content directory with a template, a good graph and a broken one, and
 * adds the database to an engine as a system, so that Step drives both loading and animation.
 * Tests that need a live Animator go through InstantiateDoor; the broken graph is loaded directly
 * by its key.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/scene/TemplateInstance.h"
#include "tests/engine/assets/ContentFixture.h"

namespace engine {
namespace {

using testing::ContentFixture;

// The swing clip takes localScale.x from 1 at 0 s to 3 at 1 s and is not marked as looping. Its
// state is reached only through the Open trigger.
const nlohmann::json kDoorGraph = nlohmann::json::parse(R"({
  "parameters": [{"name": "Open", "type": "Trigger"}],
  "clips": [{"name": "swing", "length": 1.0,
             "curves": [{"property": "localScale.x", "keys": [[0, 1], [1, 3]]}]}],
  "layers": [{"default": "closed", "states": [
    {"name": "closed", "transitions": [{"to": "open", "conditions": [{"parameter": "Open"}]}]},
    {"name": "open", "clip": "swing"}
  ]}]
})");

class AnimatorControllerAssetTest : public ::testing::Test {
protected:
    AnimatorControllerAssetTest() {
        Log::SetConsoleEnabled(false);
        m_content.Catalog({ContentFixture::Entry("Templates/door", "Template", "templates/door.json"),
                           ContentFixture::Entry("Anim/door", "AnimatorController", "anim/door.json"),
                           ContentFixture::Entry("Anim/broken", "AnimatorController", "anim/broken.json")});
        m_content.WriteJson("anim/door.json", kDoorGraph);
        // The template refers to the graph by its catalog key, so creating the door is what brings
        // the graph in.
        m_content.WriteJson(
            "templates/door.json",
            {{"root",
              {{"name", "Door"},
               {"components",
                {{{"type", "Animator"}, {"fields", {{"controller", {{"$asset", "Anim/door"}}}}}}}}}}});
        // This is valid JSON, but states is a number instead of a list, so the failure has to come
        // from reading the graph, not from parsing the text.
        m_content.WriteJson("anim/broken.json", {{"layers", {{{"states", 3}}}}});
        m_database = std::make_shared<AssetDatabase>(m_content.Dir());
        m_database->RegisterLoader(std::string(TemplateAssetLoader::Type),
                                   std::make_shared<TemplateAssetLoader>());
        m_database->RegisterLoader(std::string(AnimatorControllerAssetLoader::kType),
                                   std::make_shared<AnimatorControllerAssetLoader>());
        m_engine.AddSystem(*m_database);
    }
    // Members are destroyed in reverse order, so the database would go before the engine. Removing
    // it first keeps the engine from holding a system that no longer exists.
    ~AnimatorControllerAssetTest() override { m_engine.RemoveSystem(*m_database); }

    // Expects the template to be ready after a single step. Returns null when there is no
    // instance, root or Animator, so callers assert on the result. The handle stays in m_instance,
    // which keeps it for the rest of the test.
    Animator* InstantiateDoor() {
        m_instance = m_database->InstantiateAsync("Templates/door", {});
        m_engine.Step();
        EXPECT_EQ(m_instance.Status(), AssetStatus::Succeeded) << m_instance.OperationException();
        const auto instance = m_instance.Result().As<TemplateInstance>();
        GameObject* root = instance != nullptr ? instance->root.Get() : nullptr;
        return root != nullptr ? root->GetComponent<Animator>() : nullptr;
    }

    ContentFixture m_content;
    Engine m_engine;
    std::shared_ptr<AssetDatabase> m_database;
    AssetOperationHandle m_instance;
};

TEST_F(AnimatorControllerAssetTest, TheAnimatorLoadsItsGraphWhenItAwakesAndRunsIt) {
    Animator* animator = InstantiateDoor();
    ASSERT_NE(animator, nullptr);
    // The graph was not loaded beforehand here, so it gets one more step to arrive. The next test
    // checks without this step.
    m_engine.Step();
    ASSERT_NE(animator->Controller(), nullptr);
    // The graph's JSON gives no name, so this one must be supplied by the load.
    EXPECT_EQ(animator->Controller()->name, "door");

    animator->SetTrigger("Open");
    // These frames have to outlast the one-second clip; after that the scale rests at the curve's
    // last key, 3.
    for (int frame = 0; frame < 90; ++frame) {
        m_engine.Step();
    }
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("open"));
    EXPECT_FLOAT_EQ(animator->GetTransform().LocalScale().x, 3.0f);
}

TEST_F(AnimatorControllerAssetTest, AnAlreadyLoadedGraphIsUsedAtOnce) {
    // Holding this handle keeps the graph loaded while the door is created. Comparing pointers
    // then shows that the animator uses this very object and not a second copy.
    AssetOperationHandle held = m_database->LoadAssetAsync("Anim/door");
    m_engine.Step();
    ASSERT_EQ(held.Status(), AssetStatus::Succeeded);
    Animator* animator = InstantiateDoor();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->Controller(), held.Result().As<AnimatorController>().get());
}

TEST_F(AnimatorControllerAssetTest, ABadGraphFailsItsLoadNamingTheFileAndTheField) {
    LogCapture log;
    AssetOperationHandle load = m_database->LoadAssetAsync("Anim/broken");
    m_engine.Step();
    ASSERT_EQ(load.Status(), AssetStatus::Failed);
    // The message must give both the file and the path of the bad field inside it.
    EXPECT_NE(load.OperationException().find("anim/broken.json"), std::string::npos)
        << load.OperationException();
    EXPECT_NE(load.OperationException().find("layers[0].states"), std::string::npos)
        << load.OperationException();
}

} // namespace
} // namespace engine
