/*
 * Builds a small game world in which persons can be spawned and stepped frame by frame. The
 * constructor readies the random seed, the layers and the signals; OpenContent then writes the
 * asset files, opens the database and binds the services in the container. After that SpawnBody
 * makes bodies through the container, ShowLevel puts a level into the shared game data, and Frames
 * advances the engine. OpenContent has to come before SpawnBody, which loads from the database it
 * opens. Killed persons collect in a vector that the signal bus fills.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/render/SkinnedMeshAssetLoader.h"
#include "engine/render/VoxelFigureAssetLoader.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/scene/TemplateInjection.h"
#include "engine/signals/SignalBus.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/utils/Layers.h"
#include "game/combat/IFightLevel.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameSignals.h"
#include "tests/engine/assets/ContentFixture.h"

namespace persontest {

/// A level object of the kind a test needs: a fight level, a bonus level or another one.
class KindLevel : public game::AbstractCustomLevelInfo, public game::IFightLevel {
public:
    enum class Kind { Fight, Bonus, Other };
    Kind kind = Kind::Fight;

    bool IsFightState() const override { return true; }
    // Hands out the member itself, so slots a test fills are what the callers see and change.
    std::vector<game::LevelWeaponSetItem>& LevelWeaponSetItems() override { return slots; }
    std::vector<game::LevelWeaponSetItem> slots;
};

/// A fight level (the hand items and the kill test see it as one) and its plain sibling kinds.
class FightLevel : public KindLevel {};
// Answers the bonus check and, unlike KindLevel, does not implement IFightLevel itself.
class BonusLevel : public game::AbstractCustomLevelInfo {
public:
    bool IsBonusLevel() const override { return true; }
};
class OtherLevel : public game::AbstractCustomLevelInfo {};

/// The text of a file of the game's content, to copy into a test's own content.
inline nlohmann::json GameContent(const std::string& file) {
    // BLOCKBOUT_CONTENT_DIR has to be defined by the build. A file that cannot be opened leaves
    // the text empty, and parsing empty text throws, so a wrong path stops the test at once.
    std::ifstream stream(std::string(BLOCKBOUT_CONTENT_DIR) + "/" + file);
    std::stringstream text;
    text << stream.rdbuf();
    return nlohmann::json::parse(text.str());
}

/// A test's own content (the game's voxel and person graph, a small body of two bones whose mesh the test
/// writes, hand items) with an engine, its physics set up as the game's, and a container that injects the
/// services persons use.
class PersonFixture : public ::testing::Test {
protected:
    PersonFixture() {
        engine::Log::SetConsoleEnabled(false);
        // A fixed seed makes the random draws of a test the same in each run.
        engine::Random::InitState(11);
        // The project's layers are defined first, because the lookup of "Voxel" below needs them.
        framework::Layers::DefineProjectLayers();
        const int voxel = engine::Layers::NameToLayer("Voxel");
        // Voxels do not collide with one another, so the pieces of a burst body, which start out 1
        // cm apart, do not push each other away.
        m_engine.System<engine::PhysicsSystem>().World().IgnoreLayerCollision(voxel, voxel);
        // Signals are declared before the subscription below refers to one of them by its id.
        m_bus->DeclareSignal<game::PersonKilledSignal>()
            .WithId(game::GameSignals::PersonKilled)
            .OptionalSubscriber();
        m_bus->DeclareSignal<game::SelectedSignal>()
            .WithId(game::GameSignals::OnSelected)
            .OptionalSubscriber();
        m_bus->DeclareSignal<game::DummySignalData>().OptionalSubscriber();
        // The signal converts to the PersonBase pointer that is stored. The handler captures this,
        // so it must not be called once the fixture is gone.
        m_bus->Subscribe<game::PersonKilledSignal>(
            game::GameSignals::PersonKilled,
            [this](const game::PersonKilledSignal& person) { killed.push_back(person); });
    }

    // The container goes first, while the services bound in it still exist. The database is then
    // taken out of the engine, which was given it by reference and, as the first member declared,
    // is destroyed after it. Without OpenContent there is no database to remove.
    ~PersonFixture() override {
        m_container->Dispose();
        if (m_assets) {
            m_engine.RemoveSystem(*m_assets);
        }
    }

    /// Writes the content (the body's mesh as given, and any further entries whose files the caller
    /// writes) and opens it.
    void OpenContent(const nlohmann::json& mesh, const std::vector<nlohmann::json>& extraEntries = {}) {
        // "Items/Broken" points at a readable template without a hand item, while "Items/Missing",
        // which a weapon test asks for, has no entry: two ways in which a slot can stay empty.
        std::vector<nlohmann::json> entries{Entry("Persons/Voxel", "Template", "voxel.json"),
                                            Entry("Animators/Person", "AnimatorController", "person.json"),
                                            Entry("Meshes/Body", "SkinnedMesh", "mesh.json"),
                                            Entry("Bodies/Test", "Template", "body.json"),
                                            Entry("Items/Blade", "Template", "blade.json"),
                                            Entry("Items/Guard", "Template", "guard.json"),
                                            Entry("Items/Broken", "Template", "nothing.json")};
        // The extra entries are added before the catalog is written, so their assets are found
        // through the same database.
        entries.insert(entries.end(), extraEntries.begin(), extraEntries.end());
        m_content.Catalog(entries);
        m_content.WriteJson("voxel.json", GameContent("persons/Voxel.json"));
        m_content.WriteJson("person.json", GameContent("animators/Person.json"));
        m_content.WriteJson("mesh.json", mesh);
        m_content.WriteJson("body.json", Body());
        m_content.WriteJson("blade.json", HandItem("Blade", "WeaponController"));
        m_content.WriteJson("guard.json", HandItem("Guard", "ShieldController"));
        m_content.WriteJson("nothing.json", {{"root", {{"name", "Nothing"}}}});
        // Opened once the catalog and the files are written. Call OpenContent once per test: the
        // engine is given a reference to this database, and replacing the pointer would leave the
        // engine with the earlier one.
        m_assets = std::make_shared<engine::AssetDatabase>(m_content.Dir());
        // The three asset types named in the catalog need their loaders before the first load.
        m_assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                 std::make_shared<engine::TemplateAssetLoader>());
        m_assets->RegisterLoader(std::string(engine::SkinnedMeshAssetLoader::kType),
                                 std::make_shared<engine::SkinnedMeshAssetLoader>());
        m_assets->RegisterLoader(std::string(engine::AnimatorControllerAssetLoader::kType),
                                 std::make_shared<engine::AnimatorControllerAssetLoader>());
        // As a system of the engine, the database finishes loads while Frames runs, so voxels and
        // weapons arrive a few frames after they are asked for.
        m_engine.AddSystem(*m_assets);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_assets);
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->Bind<game::GameConfig>().FromInstance(m_config);
        m_container->Bind<framework::GameDataModel>().FromInstance(m_gameData);
        m_container->Bind<engine::Platform>().FromInstance(m_platform);
        // Closes the install once the services are bound; bodies are instantiated through the
        // container after it.
        m_container->FinishInstall();
    }

    /// A mesh of `count` vertices up a line: the lower half on the "Root" bone, the upper half on "Arm".
    static nlohmann::json StripMesh(int count, bool colored) {
        nlohmann::json vertices = nlohmann::json::array();
        nlohmann::json colors = nlohmann::json::array();
        nlohmann::json weights = nlohmann::json::array();
        // Vertex i lies at y = 0.01 * i, so with 300 vertices the last is at 2.99. Even ones are
        // red and odd ones blue.
        for (int i = 0; i < count; ++i) {
            vertices.push_back({0.0f, 0.01f * static_cast<float>(i), 0.0f});
            colors.push_back(i % 2 == 0 ? "#FF0000" : "#0000FF");
            // One pair of bone index and full weight. Integer division sets the split: for 300,
            // vertices 0 to 149 follow bone 0 and 150 to 299 bone 1; an odd count gives Arm the
            // extra one.
            weights.push_back({{i < count / 2 ? 0 : 1, 1.0f}});
        }
        // Arm's bind pose takes off the metre its bone sits above the root, so vertex 299 at 2.99
        // lies 1.99 along the arm.
        nlohmann::json mesh{{"vertices", vertices},
                            {"bones", {{{"name", "Root"}}, {{"name", "Arm"}, {"bindPose", ArmBind()}}}},
                            {"weights", weights}};
        // Leaving the key out, rather than writing an empty list, makes the mesh uncoloured.
        if (colored) {
            mesh["colors"] = colors;
        }
        return mesh;
    }

    /// The body template loaded and made through the container, placed at the position.
    engine::GameObject* SpawnBody(const glm::vec3& position = glm::vec3(0.0f)) {
        // The load is polled at once instead of through frames, so it is done on return and no
        // game time passes for other objects.
        const auto load = m_assets->LoadAssetAsync<engine::ObjectTemplate>("Bodies/Test");
        m_assets->Poll();
        EXPECT_TRUE(load.IsDone());
        const auto body = load.Result();
        // A failed load comes back to the caller as null. Instantiating through the container lets
        // the components receive its services.
        engine::GameObject* object = body ? engine::InstantiateTemplate(*m_container, *body) : nullptr;
        if (object != nullptr) {
            object->GetTransform().SetPosition(position);
        }
        return object;
    }

    /// Puts a level object of kind T on show (null: none).
    template <typename T>
    T* ShowLevel() {
        // Each call makes a new object and replaces the level the game data points to; the
        // returned pointer lets the test set the level up further.
        engine::GameObject* object = engine::GameObject::Create("Level");
        T* level = object->AddComponent<T>();
        m_gameData->SetAbstractCustomLevelInfo(level);
        return level;
    }

    // Tests count 60 frames to a second, so 24 frames are 0.4 s.
    void Frames(int count) { m_engine.Run(count); }

    // Declared first and so destroyed last, after the members below that work with it.
    engine::Engine m_engine;
    engine::testing::ContentFixture m_content;
    // Null until OpenContent has run.
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Persons");
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<game::GameConfig> m_config = std::make_shared<game::GameConfig>();
    std::shared_ptr<framework::GameDataModel> m_gameData = std::make_shared<framework::GameDataModel>();
    std::shared_ptr<engine::Platform> m_platform = std::make_shared<engine::Platform>();
    // Persons in the order of their kill signals; the pointers are not owned.
    std::vector<game::PersonBase*> killed;

    // Lets tests derived from this fixture write entries for their extra content without naming
    // ContentFixture.
    static nlohmann::json Entry(const std::string& address, const std::string& type,
                                const std::string& file) {
        return engine::testing::ContentFixture::Entry(address, type, file);
    }

    /// The arm's bind pose: its bone sits one metre up.
    static nlohmann::json ArmBind() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1}; }

    /// Two bones, a hit part on each, two weapon anchors and one shield anchor, the voxel body and a burst.
    static nlohmann::json Body() {
        // Tests reach into this tree by position: components[2] is the PersonMesh and
        // children[0].children[0] the Arm, so new entries belong at the ends. Left serves both as
        // the second weapon anchor and as the lone shield anchor. The burst emits 10 particles at
        // once, below its limit of 20, and does not play by itself.
        return nlohmann::json::parse(R"({"root": {"name": "Body", "components": [
          {"type": "Animator", "id": "animator", "fields": {"controller": {"$asset": "Animators/Person"}}},
          {"type": "IKController", "id": "ik", "fields": {"m_animator": {"$ref": "animator"}}},
          {"type": "PersonMesh", "fields": {"m_animator": {"$ref": "animator"}, "m_controller": {"$ref": "ik"},
            "m_voxelMeshes": [{"$ref": "voxels"}],
            "m_weaponAnchors": [{"$ref": "right"}, {"$ref": "left"}], "m_shieldAnchors": [{"$ref": "left"}],
            "m_damageFX": {"$ref": "burst"}}}],
          "children": [
            {"name": "Root", "components": [
               {"type": "Rigidbody", "fields": {"isKinematic": true}},
               {"type": "BoxCollider", "id": "rootBox", "fields": {"size": [0.3, 1, 0.3], "center": [0, 0.5, 0], "isTrigger": true}},
               {"type": "InvulnerabilityCollider", "id": "rootPart", "fields": {"m_bonesNames": ["Root"], "m_colliders": [{"$ref": "rootBox"}]}}],
             "children": [{"name": "Arm", "id": "arm", "transform": {"position": [0, 1, 0]}, "components": [
               {"type": "Rigidbody", "fields": {"isKinematic": true}},
               {"type": "BoxCollider", "id": "armBox", "fields": {"size": [0.3, 1, 0.3], "center": [0, 0.5, 0], "isTrigger": true}},
               {"type": "InvulnerabilityCollider", "fields": {"m_bonesNames": ["Arm"], "m_colliders": [{"$ref": "armBox"}]}}],
               "children": [{"name": "Right", "id": "right"}, {"name": "Left", "id": "left"}]}]},
            {"name": "Voxels", "components": [
               {"type": "SkinnedMeshRenderer", "fields": {"mesh": {"$asset": "Meshes/Body"}, "materials": [{"shader": "Lit/VertexColor"}]}},
               {"type": "VoxelMeshController", "id": "voxels", "fields": {"m_voxelAssetReference": {"$asset": "Persons/Voxel"}}}]},
            {"name": "Burst", "components": [{"type": "ParticleSystem", "id": "burst", "fields": {
               "main": {"loop": false, "playOnAwake": false, "maxParticles": 20},
               "emission": {"enabled": true, "rateOverTime": 0, "bursts": [{"time": 0, "minCount": 10, "maxCount": 10}]}}}]}]}})");
    }

private:
    /// A hand item of the component type, held as the game's are: a kinematic body with a trigger blade.
    static nlohmann::json HandItem(const std::string& name, const std::string& type) {
        // m_rigidbody refers to the root by its id, and "edge" names the blade's collider. The
        // extra pair of braces around the edge reference makes m_colliders an array of one object;
        // without it the JSON would be a plain object.
        return {
            {"root",
             {{"name", name},
              {"id", "item"},
              {"components",
               {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                {{"type", type},
                 {"fields", {{"m_rigidbody", {{"$ref", "item"}}}, {"m_colliders", {{{"$ref", "edge"}}}}}}}}},
              {"children",
               {{{"name", "Edge"},
                 {"components",
                  {{{"type", "BoxCollider"},
                    {"id", "edge"},
                    {"fields", {{"isTrigger", true}, {"size", {0.1, 0.6, 0.1}}}}}}}}}}}}};
    }
};

} // namespace persontest
