/*
 * Applies stored poses to a body with two handles and reads back where the handles stand. A pose
 * is a list of handle names with local positions; the storage gets it as a config and writes it to
 * the handles of its IK controller in a second call. The item count must equal the handle count,
 * and only then are items matched by name. A last test covers the level id the storage derives
 * from the level object's name.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/characters/handles/AvatarIKDummy.h"
#include "game/characters/handles/DummyPositionConfig.h"
#include "game/characters/handles/DummyPositionStorage.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

using engine::HumanBodyBones;
using Item = DummyPositionConfig::DummyControllerPositionItem;

class DummyPositionStorageTest : public ::testing::Test {
protected:
    // Two handles mean that a pose needs exactly two items to be applied. The animator is never
    // started, as poses touch the handles' transforms and need no bones.
    DummyPositionStorageTest() {
        left = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
        right = rig.AddHandle<AvatarIKDummy>("RightHandDummy", HumanBodyBones::RightHand, {0.2f, 0.0f, 0.0f});
        storage = rig.body->AddComponent<DummyPositionStorage>();
        storage->m_ikController = rig.controller;
        storage->InjectDependencies(*rig.container);
    }

    /// Applies a pose of these items and tells where the two handles ended up.
    std::pair<glm::vec3, glm::vec3> Apply(std::vector<Item> items) {
        // Puts both handles back first, so a pose that is refused shows up as the start values and
        // not as leftovers of the case before.
        left->GetTransform().SetLocalPosition(kLeftStart);
        right->GetTransform().SetLocalPosition(kRightStart);
        auto config = std::make_shared<DummyPositionConfig>();
        config->SetDummyControllerPositions(std::move(items));
        storage->SetDummyPositionConfig(config);
        storage->SetDummyToSaveLocalPositions();
        return {left->GetTransform().LocalPosition(), right->GetTransform().LocalPosition()};
    }

    // The start positions differ from each other and from the positions the cases use, so a handle
    // that moved, stayed or was mixed up with the other can be told apart.
    static constexpr glm::vec3 kLeftStart{-1.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 kRightStart{1.0f, 1.0f, 0.0f};

    engine::Engine engine;
    testsupport::PoseRig rig;
    AvatarIKDummy* left = nullptr;
    AvatarIKDummy* right = nullptr;
    DummyPositionStorage* storage = nullptr;
};

TEST_F(DummyPositionStorageTest, APoseAppliesByHandleNameOnlyWhenItHasAsManyItemsAsTheBodyHasHandles) {
    const glm::vec3 up{0.0f, 2.0f, 0.0f};
    const glm::vec3 down{0.0f, -2.0f, 0.0f};
    struct Case {
        const char* what;
        std::vector<Item> items;
        glm::vec3 left;
        glm::vec3 right;
    };
    // The count is compared before the names. The second case has two items for two handles and
    // passes, so the left hand moves, "Tail" finds no match and the right hand stays. A single
    // correct item is refused as a whole, and so are three.
    for (const Case& c : std::vector<Case>{
             {"by name, not by index", {{"RightHandDummy", up}, {"LeftHandDummy", down}}, down, up},
             {"a name the body lacks moves nothing of it",
              {{"LeftHandDummy", down}, {"Tail", up}},
              down,
              kRightStart},
             {"fewer items than handles", {{"LeftHandDummy", down}}, kLeftStart, kRightStart},
             {"more items than handles",
              {{"LeftHandDummy", down}, {"RightHandDummy", up}, {"Tail", up}},
              kLeftStart,
              kRightStart},
             {"an empty pose", {}, kLeftStart, kRightStart},
         }) {
        const auto [leftAt, rightAt] = Apply(c.items);
        EXPECT_EQ(leftAt, c.left) << c.what;
        EXPECT_EQ(rightAt, c.right) << c.what;
    }
}

TEST_F(DummyPositionStorageTest, WithoutALevelObjectTheLevelIdIsErrorAndTheCloneMarkIsDropped) {
    EXPECT_EQ(storage->GetLevelId(), "ERROR");
    // The surrounding spaces are there on purpose: both they and the "(Clone)" mark have to be
    // gone from the id.
    rig.level->GetGameObject().SetName(" level_7(Clone) ");
    rig.ShowLevel(false);
    EXPECT_EQ(storage->GetLevelId(), "level_7");
}

} // namespace
} // namespace game
