/*
 * Drives prefab-like templates, component references and scene files through a real AssetDatabase.
 * The fixture writes a small content directory with its catalog, registers the template and scene
 * loaders, and adds the database to an engine as a system. Tests start operations, step the
 * engine, and only then read status and result from the handles, since the work is done while the
 * engine runs. The same Shed object serves as template and as scene root, so both paths are
 * checked against one shape.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentReference.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneAssetLoader.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/scene/TemplateInstance.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace engine {
namespace {

using scenetest::Kitchen;
using scenetest::Probe;
using testing::ContentFixture;

// The value is passed through untouched as Kitchen's m_asset, so the caller picks how the
// reference is written: the templates use an object with "$asset", the yard scene a bare address
// string.
nlohmann::json Shed(const nlohmann::json& assetField) {
    return {{"name", "Shed"},
            {"components",
             {{{"type", "Probe"}, {"fields", {{"m_label", "S"}}}},
              {{"type", "Kitchen"}, {"fields", {{"m_asset", assetField}}}}}}};
}

class SceneAssetsTest : public ::testing::Test {
protected:
    SceneAssetsTest() {
        Log::SetConsoleEnabled(false);
        // Texts/missing is left out of the catalog on purpose: the broken template refers to it,
        // and the failure test needs that address to be unknown.
        m_content.Catalog({ContentFixture::Entry("Templates/shed", "Template", "templates/shed.json"),
                           ContentFixture::Entry("Templates/broken", "Template", "templates/broken.json"),
                           ContentFixture::Entry("Scenes/yard", "Scene", "scenes/yard.json"),
                           ContentFixture::Entry("Texts/note", "Text", "texts/note.txt")});
        m_content.WriteJson("templates/shed.json", {{"root", Shed({{"$asset", "Texts/note"}})}});
        m_content.WriteJson("templates/broken.json", {{"root", Shed({{"$asset", "Texts/missing"}})}});
        m_content.WriteJson("scenes/yard.json", {{"objects", {Shed("Texts/note")}}});
        m_content.Write("texts/note.txt", "note");
        m_database = std::make_shared<AssetDatabase>(m_content.Dir());
        // Only templates and scenes get a loader here, yet a test below expects the Text entry to
        // load as well.
        m_database->RegisterLoader(std::string(TemplateAssetLoader::Type),
                                   std::make_shared<TemplateAssetLoader>());
        m_database->RegisterLoader(std::string(SceneAssetLoader::Type), std::make_shared<SceneAssetLoader>());
        m_engine.AddSystem(*m_database);
    }
    // The engine was given the database by reference, and m_database is destroyed before m_engine
    // because it is declared later. Removing it first keeps the engine from holding a system that
    // is gone.
    ~SceneAssetsTest() override { m_engine.RemoveSystem(*m_database); }

    ContentFixture m_content;
    Engine m_engine;
    std::shared_ptr<AssetDatabase> m_database;
};

TEST_F(SceneAssetsTest, TemplatesInstantiateThroughTheDatabaseUnderAParent) {
    GameObject* parent = GameObject::Create("Parent");
    AssetOperationHandle instance = m_database->InstantiateAsync(
        "Templates/shed", {glm::vec3(1, 2, 3), std::nullopt, &parent->GetTransform()});
    // One step is expected to cover both loading the template and building its instance.
    m_engine.Step();
    ASSERT_EQ(instance.Status(), AssetStatus::Succeeded) << instance.OperationException();
    GameObject* root = instance.Result().As<TemplateInstance>()->root.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Shed(Clone)");
    EXPECT_EQ(root->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(1, 2, 3));

    // The raw root pointer cannot tell whether its object still exists. The handle turns false
    // once the object is destroyed, so it is what gets checked after the release and one more
    // step.
    const Handle<GameObject> kept(root);
    AssetReference::ReleaseInstance(instance);
    m_engine.Step();
    EXPECT_FALSE(kept);
}

TEST_F(SceneAssetsTest, ComponentReferencesGiveThePrototypeAndTheLiveComponent) {
    ComponentReference<Probe> reference("Templates/shed", m_database->WeakSelf());
    // Three operations on one address are pending at once: the first yields the Probe of the
    // template's prototype, the second the Probe of a live clone, the third the template itself
    // for ValidateAsset.
    AssetHandle<Probe> loaded = reference.LoadAssetAsync();
    AssetHandle<Probe> instance = reference.InstantiateAsync(std::any(), false);
    AssetOperationHandle shed = m_database->LoadAssetAsync("Templates/shed");
    m_engine.Step();
    ASSERT_EQ(loaded.Status(), AssetStatus::Succeeded) << loaded.OperationException();
    EXPECT_EQ(loaded.Result()->m_label, "S");
    ASSERT_EQ(instance.Status(), AssetStatus::Succeeded) << instance.OperationException();
    EXPECT_EQ(instance.Result()->GetGameObject().Name(), "Shed(Clone)");
    EXPECT_TRUE(reference.ValidateAsset(shed.Result()));
    // Shed carries a Kitchen, which is the base of BigKitchen and not a BigKitchen, so this
    // reference must refuse the template.
    EXPECT_FALSE(ComponentReference<scenetest::BigKitchen>("Templates/shed", m_database->WeakSelf())
                     .ValidateAsset(shed.Result()));
    // Each of the three operations started above is released in its own way: the instance, the
    // reference's loaded asset, and the plain handle.
    ComponentReference<Probe>::ReleaseInstance(instance);
    reference.ReleaseAsset();
    shed.Release();
}

TEST_F(SceneAssetsTest, AssetFieldsAreCheckedAgainstTheCatalogAndBoundToIt) {
    LogCapture log;
    AssetOperationHandle broken = m_database->InstantiateAsync("Templates/broken", {});
    // Started in the same step as the broken one, to show that one template's failure leaves the
    // other alone.
    AssetOperationHandle good = m_database->InstantiateAsync("Templates/shed", {});
    m_engine.Step();
    EXPECT_EQ(broken.Status(), AssetStatus::Failed);
    // Searching for a part lets other text surround the message, while still requiring the file,
    // object, component, field and address that lead to the bad reference.
    EXPECT_NE(
        broken.OperationException().find("templates/broken.json: object 'Shed', component 'Kitchen', field "
                                         "'m_asset': no asset at 'Texts/missing' in catalog.json"),
        std::string::npos)
        << broken.OperationException();

    ASSERT_EQ(good.Status(), AssetStatus::Succeeded) << good.OperationException();
    Kitchen* kitchen = good.Result().As<TemplateInstance>()->root->GetComponent<Kitchen>();
    // The JSON gave this field nothing but an address. That it loads without being handed a
    // database shows the field was bound to one when the template was read.
    AssetOperationHandle note = kitchen->m_asset.LoadAssetAsync(nullptr);
    m_engine.Step();
    EXPECT_EQ(note.Status(), AssetStatus::Succeeded) << note.OperationException();
    kitchen->m_asset.ReleaseAsset();
}

TEST_F(SceneAssetsTest, SceneAssetsLoadIntoTheSceneManager) {
    SceneManager& scenes = SceneManager::Install(m_engine);
    AssetHandle<SceneDescription> yard = m_database->LoadAssetAsync<SceneDescription>("Scenes/yard");
    m_engine.Step();
    ASSERT_EQ(yard.Status(), AssetStatus::Succeeded) << yard.OperationException();

    // The asset load and the scene load are separate stages: the database yields a description,
    // and the manager then needs frames of its own to build it.
    auto operation = scenes.LoadSceneAsync(yard.Result(), {LoadSceneMode::Additive, nullptr});
    m_engine.Run(2);
    ASSERT_TRUE(operation->Succeeded()) << operation->Error();
    // The JSON holds no scene name, so it comes from the path. The index is -1 because the scene
    // is not from a build list, and the root is plain "Shed" because a scene's objects are not
    // clones.
    EXPECT_EQ(operation->GetScene().Name(), "yard");
    EXPECT_EQ(operation->GetScene().BuildIndex(), -1);
    EXPECT_EQ(operation->GetScene().GetRootGameObjects().at(0)->Name(), "Shed");
}

} // namespace
} // namespace engine
