/*
 * Tests instantiation with a fake loader in place of the scene system. References and the database
 * pass requests to the loader registered for the "Template" kind, which makes templates and
 * instances and counts live instances and unloads. The tests read these counters to see when
 * releasing a handle destroys an instance and when it lets go of the template. As with loads,
 * nothing is finished before Poll.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/assets/ComponentReference.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"

#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ContentFixture;

/// Stand-ins for what the scene system registers: a component on the root of templates and instances.
struct FakeComponent {
    // Templates keep this 7 and Instantiate adds 1, so a value of 8 proves that a component came
    // from an instance.
    int value = 7;
};
struct FakeTemplate {
    std::shared_ptr<FakeComponent> component = std::make_shared<FakeComponent>();
};
struct FakeInstance {
    std::shared_ptr<FakeComponent> component = std::make_shared<FakeComponent>();
    glm::vec3 position{0.0f};
    std::string parent;
    bool keepWorldPlacement = false;
};

const TypeRegistration<FakeComponent> s_component = TypeRegistration<FakeComponent>("FakeComponent");
const TypeRegistration<FakeTemplate> s_template = TypeRegistration<FakeTemplate>("FakeTemplate");
const TypeRegistration<FakeInstance> s_instance = TypeRegistration<FakeInstance>("FakeInstance");

/// A template loader as the scene system would write one, counting what it made.
class FakeTemplateLoader : public AssetLoader {
public:
    int liveInstances = 0;
    int unloads = 0;

    // The content of the file is not used; it only has to be readable as JSON, for which the empty
    // object in templates/box.json is enough. Otherwise an empty object is returned.
    AssetObject Load(AssetReadContext& context) override {
        return context.ReadJson() ? AssetObject::From(std::make_shared<FakeTemplate>()) : AssetObject{};
    }
    void Unload(const AssetObject&) override { ++unloads; }

    AssetObject Instantiate(const AssetObject& templateAsset, const InstantiateParameters& parameters,
                            std::string&) override {
        auto instance = std::make_shared<FakeInstance>();
        instance->component->value = templateAsset.As<FakeTemplate>()->component->value + 1;
        instance->position = parameters.position.value_or(glm::vec3(0.0f));
        // The pointer form of any_cast gives null instead of throwing when the parent is unset or
        // of another type. It matches std::string exactly, which is why the tests wrap their
        // parent names in std::string rather than pass a literal.
        if (const auto* parent = std::any_cast<std::string>(&parameters.parent)) {
            instance->parent = *parent;
        }
        instance->keepWorldPlacement = parameters.keepWorldPlacement;
        ++liveInstances;
        return AssetObject::From(std::move(instance));
    }
    void ReleaseInstance(const AssetObject&) override { --liveInstances; }

    // Hands out the component that the template or instance itself holds, not a copy. An object
    // that is neither, such as a TextAsset, gives an empty result, and so does a request for
    // another component type.
    AssetObject FindComponent(const AssetObject& object, const TypeInfo& component) const override {
        if (component.Index() != typeid(FakeComponent)) {
            return {};
        }
        if (auto templateAsset = object.As<FakeTemplate>()) {
            return AssetObject::From(templateAsset->component);
        }
        auto instance = object.As<FakeInstance>();
        return instance != nullptr ? AssetObject::From(instance->component) : AssetObject{};
    }
};

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        Log::SetConsoleEnabled(false);
        m_content.Catalog({ContentFixture::Entry("Templates/box", "Template", "templates/box.json"),
                           ContentFixture::Entry("Texts/note", "Text", "texts/note.txt")});
        m_content.WriteJson("templates/box.json", nlohmann::json::object());
        m_content.Write("texts/note.txt", "note");
        m_database = std::make_unique<AssetDatabase>(m_content.Dir());
        m_database->RegisterLoader("Template", m_loader);
    }

    // Members are destroyed in reverse order, so the database goes first, while its loader and
    // directory still exist. The test shares ownership of the loader in order to read its
    // counters.
    ContentFixture m_content;
    std::shared_ptr<FakeTemplateLoader> m_loader = std::make_shared<FakeTemplateLoader>();
    std::unique_ptr<AssetDatabase> m_database;
};

TEST_F(InstantiateTest, InstanceGoesThroughTheTemplateLoaderAndReleaseDestroysIt) {
    AssetReference reference("Templates/box", m_database->WeakSelf());
    AssetOperationHandle instance = reference.InstantiateAsync(
        glm::vec3(1.0f, 2.0f, 3.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), std::string("root"));
    EXPECT_FALSE(instance.IsDone());
    m_database->Poll();

    ASSERT_EQ(instance.Status(), AssetStatus::Succeeded) << instance.OperationException();
    const std::shared_ptr<FakeInstance> made = instance.Result().As<FakeInstance>();
    EXPECT_EQ(made->position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(made->parent, "root");
    EXPECT_EQ(m_loader->liveInstances, 1);

    // Nobody else loaded the template, so the instance was its only holder: one release destroys
    // the instance and unloads the template as well.
    AssetReference::ReleaseInstance(instance);
    EXPECT_EQ(m_loader->liveInstances, 0);
    EXPECT_EQ(m_loader->unloads, 1);
}

TEST_F(InstantiateTest, ComponentReferenceGivesTheComponentOfTemplateAndInstance) {
    ComponentReference<FakeComponent> reference("Templates/box", m_database->WeakSelf());
    AssetHandle<FakeComponent> loaded = reference.LoadAssetAsync();
    AssetHandle<FakeComponent> instance = reference.InstantiateAsync(std::string("parent"), true);
    m_database->Poll();

    ASSERT_EQ(loaded.Status(), AssetStatus::Succeeded) << loaded.OperationException();
    EXPECT_EQ(loaded.Result()->value, 7);
    // The reference keeps the handle of its own load even though InstantiateAsync was called after
    // it; instances do not take that place.
    EXPECT_EQ(reference.OperationHandle(), loaded);
    ASSERT_EQ(instance.Status(), AssetStatus::Succeeded) << instance.OperationException();
    EXPECT_EQ(instance.Result()->value, 8);
    EXPECT_EQ(m_loader->liveInstances, 1);

    const AssetObject templateAsset = AssetObject::From(std::make_shared<FakeTemplate>());
    EXPECT_TRUE(reference.ValidateAsset(templateAsset));
    EXPECT_FALSE(reference.ValidateAsset(AssetObject::From(std::make_shared<TextAsset>())));
    // Given a path instead of an object, the answer is false even for the template's own file.
    EXPECT_FALSE(reference.ValidateAsset("templates/box.json"));

    // Load and instance share one template. Releasing the instance leaves it loaded, and only
    // ReleaseAsset brings unloads from 0 to 1.
    ComponentReference<FakeComponent>::ReleaseInstance(instance);
    EXPECT_EQ(m_loader->liveInstances, 0);
    EXPECT_EQ(m_loader->unloads, 0); // the reference's own load still holds the template
    reference.ReleaseAsset();
    EXPECT_EQ(m_loader->unloads, 1);
}

TEST_F(InstantiateTest, KindsWithoutInstancesAndUnknownKeysFail) {
    LogCapture log;
    // Both requests return a handle and fail in it rather than at the call. The note exists but
    // its kind makes no instances, while the ghost is not in the catalog; each logs one error,
    // which gives the count of 2.
    AssetOperationHandle text = m_database->InstantiateAsync("Texts/note", {});
    AssetOperationHandle missing = m_database->InstantiateAsync("Templates/ghost", {});
    m_database->Poll();
    EXPECT_EQ(text.Status(), AssetStatus::Failed);
    EXPECT_EQ(text.OperationException(), "'Texts/note': assets of this type cannot be instantiated");
    EXPECT_EQ(missing.Status(), AssetStatus::Failed);
    EXPECT_EQ(missing.OperationException(), "no asset at 'Templates/ghost' in catalog.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

} // namespace
} // namespace engine
