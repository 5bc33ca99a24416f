/*
 * Checks how 3D models are fitted, placed, replaced and rejected when a UI holder displays them.
 * The fixture builds cube models and holder slots in code, hands a model to one of the holder's
 * setup methods, and reads back the resulting transform, bounds or layer. The fitted path derives
 * the scale from the border, while the instance path uses a fixed scale and the position stored in
 * the holder. Most results are checked right after the call, without running frames.
 */
#include "ui/objects/UI3DObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/profile/IItemView.h"
#include "ui/objects/CustomUI3DObject.h"
#include "ui/objects/SettingUITargetReference.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ui {
namespace {

// Compares per axis with a tolerance of 0.0001, so rounding in the transform maths passes and a
// failure shows which axis is off.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// An item view that turns the model.
class TurnedView : public framework::IItemView {
public:
    // A scale other than 1 makes it visible that SetupInstance does not use it: the expected scale
    // there stays 300, not 1500.
    float MultipleScale() const override { return 5.0f; }
    bool NeedOverrideRotation() const override { return true; }
    glm::vec3 OverrideRotation() const override { return {0.0f, 90.0f, 0.0f}; }
};

class UI3DObjectTest : public ::testing::Test {
protected:
    UI3DObjectTest() { engine::Log::SetConsoleEnabled(false); }

    /// A cube model of the edge, its mesh centred on offset from the model's origin.
    engine::GameObject* Cube(float edge, glm::vec3 offset = glm::vec3(0.0f)) {
        // The mesh sits on a child, so an offset moves the visible shape away from the root that
        // the holder places. Bounds therefore have to be gathered from the children as well.
        engine::GameObject* model = engine::GameObject::Create("Model");
        engine::GameObject* body = engine::GameObject::Create("Body", &model->GetTransform());
        body->GetTransform().SetLocalPosition(offset);
        body->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::Mesh::Cube(edge)));
        body->AddComponent<engine::MeshRenderer>();
        return model;
    }
    // Works for UI3DObject and CustomUI3DObject alike. Each call makes a new slot object without a
    // parent, so its position is a world position.
    template <typename Holder>
    Holder* MakeHolder(glm::vec3 position) {
        engine::GameObject* object = engine::GameObject::Create("Slot");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Holder>();
    }

    engine::Engine m_engine;
};

TEST_F(UI3DObjectTest, SetupShrinksAModelTwiceTheBorderAndCentresItOnTheBorder) {
    auto* holder = MakeHolder<UI3DObject>({10.0f, 0.0f, 0.0f});
    // The border is 2 wide and centred one unit above the holder. A cube of edge 4 must shrink by
    // 2 / 4 = 0.5, which also shrinks its mesh offset from 1 to 0.5. The model's origin therefore
    // ends at x = 9.5, so that the mesh centre lands on x = 10.
    holder->m_BorderBounds = engine::Bounds({0.0f, 1.0f, 0.0f}, glm::vec3(2.0f));
    engine::Transform* target = holder->Setup(Cube(4.0f, {1.0f, 0.0f, 0.0f}));
    ASSERT_NE(target, nullptr);
    ExpectVec(target->LocalScale(), glm::vec3(0.5f));
    // Measured again from the placed model, so scale and offset are checked together in world
    // space.
    const engine::Bounds placed = UI3DObject::GetSceneObjectBounds(target->GetGameObject());
    ExpectVec(placed.Center(), {10.0f, 1.0f, 0.0f});
    ExpectVec(placed.Size(), glm::vec3(2.0f));
}

TEST_F(UI3DObjectTest, SetupInstanceAlwaysEndsAtScale300OnItsPositionTurnedAsTheViewAsks) {
    auto* holder = MakeHolder<UI3DObject>({0.0f, 0.0f, 0.0f});
    holder->m_Position = {0.0f, -20.0f, 5.0f};
    const TurnedView view;
    // Edges of 0.1 and 40 differ by a factor of 400 and still end at the same scale, so the size
    // of the model plays no part here.
    for (float edge : {0.1f, 40.0f}) {
        engine::Transform* target = holder->SetupInstance(Cube(edge), &view);
        ASSERT_NE(target, nullptr);
        ExpectVec(target->LocalScale(), glm::vec3(300.0f));
        ExpectVec(target->LocalPosition(), holder->m_Position);
        ExpectVec(target->LocalEulerAngles(), view.OverrideRotation());
    }
}

TEST_F(UI3DObjectTest, AModelWithoutMeshesIsDestroyedAndNeverPlaced) {
    auto* holder = MakeHolder<UI3DObject>({0.0f, 0.0f, 0.0f});
    holder->m_Position = {0.0f, 7.0f, 0.0f};
    // Both setup methods must reject the model in the same way; they differ in that SetupInstance
    // logs an error and Setup stays silent.
    for (bool instance : {true, false}) {
        // A fresh capture for each round keeps the error from SetupInstance out of the round that
        // tests Setup.
        engine::LogCapture log;
        engine::GameObject* empty = engine::GameObject::Create("Empty");
        engine::Transform* target = instance ? holder->SetupInstance(empty, nullptr) : holder->Setup(empty);
        EXPECT_EQ(target, nullptr);
        EXPECT_EQ(holder->TargetTransform(), nullptr);
        EXPECT_FALSE(empty->ActiveSelf());
        // The object is marked for destruction but not yet gone, which is why its transform can
        // still be read below.
        EXPECT_TRUE(empty->IsDestroyPending());
        // The transform keeps its defaults although m_Position asks for y = 7, so the rejection
        // comes before any placing.
        ExpectVec(empty->GetTransform().LocalScale(), glm::vec3(1.0f));
        ExpectVec(empty->GetTransform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(
            log.Contains(engine::LogLevel::Error, "Not found any renderer on Empty - so just remove it"),
            instance);
    }
}

TEST_F(UI3DObjectTest, ANewModelReplacesTheOldOneAndSettingUpTheSameModelAgainKeepsIt) {
    auto* holder = MakeHolder<UI3DObject>({0.0f, 0.0f, 0.0f});
    engine::GameObject* first = Cube(1.0f);
    holder->SetupInstance(first, nullptr);
    // Passing the current model again must not count as a replacement, or the holder would destroy
    // the model it is about to show.
    holder->SetupInstance(first, nullptr);
    EXPECT_FALSE(first->IsDestroyPending());
    engine::GameObject* second = Cube(1.0f);
    holder->SetupInstance(second, nullptr);
    EXPECT_TRUE(first->IsDestroyPending());
    EXPECT_EQ(holder->TargetTransform(), &second->GetTransform());
}

TEST_F(UI3DObjectTest, TheGamesHolderShowsATemplateAtSevenTenthsOfItsScale) {
    std::string error;
    // The template has a scale of 2 and no mesh, so this path accepts a model without one. The
    // expected scale is 2 * 0.7 = 1.4.
    const auto modelTemplate = engine::ObjectTemplate::Read(
        nlohmann::json::parse(R"({"root": {"name": "Chest", "transform": {"scale": [2, 2, 2]}}})"),
        "chest.json", error);
    ASSERT_NE(modelTemplate, nullptr) << error;
    auto* holder = MakeHolder<CustomUI3DObject>({0.0f, 0.0f, 0.0f});
    holder->m_EulerAngles = {0.0f, 30.0f, 0.0f};
    engine::Transform* target = holder->Setup(modelTemplate.get());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Parent(), &holder->GetTransform());
    ExpectVec(target->LocalScale(), glm::vec3(1.4f));
    ExpectVec(target->LocalEulerAngles(), holder->m_EulerAngles);
    // The cast gives the null pointer a type and so selects the template overload. A null template
    // leaves the current target in place and returns it.
    EXPECT_EQ(holder->Setup(static_cast<const engine::ObjectTemplate*>(nullptr)), target);
}

TEST_F(UI3DObjectTest, AFinalTargetIsPlacedByTheUiSettingWithItsParentOnTheUiLayer) {
    auto* holder = MakeHolder<CustomUI3DObject>({0.0f, 0.0f, 0.0f});
    engine::GameObject* target = Cube(1.0f);
    holder->SetupInstance(target, nullptr);
    SettingUITargetReference setting;
    setting.Posiiton = {1.0f, 2.0f, 3.0f};
    setting.Rotation = {0.0f, 45.0f, 0.0f};
    setting.ScaleFactor = 3.0f;
    holder->SetupUIFinalTargets(setting, target);
    // Position is checked relative to the holder and rotation in world space; the holder itself is
    // not turned, so the two spaces agree on rotation.
    ExpectVec(target->GetTransform().LocalPosition(), setting.Posiiton);
    ExpectVec(target->GetTransform().EulerAngles(), setting.Rotation);
    // The scale factor goes to the holder, not to the model.
    ExpectVec(holder->GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(holder->GetGameObject().Layer(), 5);
    // The first child is the "Body" that carries the mesh, so the layer has to reach below the
    // target itself.
    EXPECT_EQ(target->GetTransform().GetChild(0)->GetGameObject().Layer(), 5);
}

} // namespace
} // namespace ui
