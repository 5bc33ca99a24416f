/*
 * Drags a hand's pose handle with a simulated finger and checks that the handle, its marker on the
 * screen and the arm agree. A first script wins the tutorial duel and goes on to the pose step of
 * level 2; a second one does the drag. The same runner serves both, so the handle and controller
 * pointers taken between the scripts still refer to the running scene when the results are
 * compared.
 */
#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Player.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/handles/DummyView.h"
#include "game/characters/handles/DummyViewElement.h"
#include "game/characters/ik/IKController.h"
#include "tests/app/HeadlessRun.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

namespace {

class PoseHandleDragTest : public app::testing::DataDirTest {
protected:
    // Takes the runner from the test, so a later script goes on from where the earlier one left
    // the game.
    static app::ScriptOutcome Play(app::GameRunner& runner, const std::string& text) {
        return app::testing::PlayScript(runner, text, "pose.script");
    }

    // Looks the handle up by the name of its game object, on the first player found. The result is
    // null when there is no player, no IK controller or no handle of that name, so callers must
    // check it before use.
    static game::DummyController* PlayerHandle(const std::string& name) {
        const std::vector<game::Player*> players = engine::FindObjectsOfType<game::Player>();
        const game::IKController* controller = players.empty() ? nullptr : players.front()->IkController();
        if (controller == nullptr) {
            return nullptr;
        }
        for (const auto& handle : controller->DummyControllers()) {
            // Entries of the list can be empty, so they are tested before the name is read.
            if (handle && handle->GetGameObject().Name() == name) {
                return handle.Get();
            }
        }
        return nullptr;
    }
};

// The positions are compared by how far they move, not by exact values, so the test does not
// depend on the precise pose of the level.
TEST_F(PoseHandleDragTest, OnLevelTwoAFingerDragFromAHandsMarkerMovesTheHandAndTheArmFollows) {
    app::GameRunner runner(app::testing::HeadlessOptions(m_dataDir));
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;

    // The tutorial duel is won; level 2 starts from the home panel.
    app::ScriptOutcome outcome = Play(runner, "wait-until-state UserPose 35\n"
                                              "wait-until-button WeaponButton0 5\n"
                                              "tap WeaponButton0\n"
                                              "wait-until-button Start Button 5\n"
                                              "tap Start Button\n"
                                              "wait-until-panel UI/ResultPanel 20\n"
                                              "wait-until-button NoThanksButton 10\n"
                                              "tap NoThanksButton\n"
                                              "wait-until-panel UI/MenuPanel 10\n"
                                              "wait-until-button Start Button 10\n"
                                              "tap Start Button\n"
                                              "wait-until-state UserPose 20\n"
                                              "wait-until-button WeaponButton0 5\n"
                                              "tap WeaponButton0\n"
                                              "wait-until-button Start Button 5\n"
                                              // The camera settles on the player.
                                              "wait 1.5\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.message;

    game::DummyController* hand = PlayerHandle("RightHandDummy");
    ASSERT_NE(hand, nullptr);
    glm::vec2 onScreen;
    ASSERT_TRUE(runner.FindHandlePoint("RightHandDummy", onScreen, error)) << error;
    EXPECT_GT(onScreen.x, 0.0f);
    // Together with the check above, this keeps the handle within the 540 wide screen, where a
    // finger can reach it.
    EXPECT_LT(onScreen.x, 540.0f);

    // Every active handle has its marker, over the handle.
    const std::vector<game::DummyView*> views = engine::FindObjectsOfType<game::DummyView>();
    ASSERT_EQ(views.size(), 1u);
    const game::DummyViewElement* marker = nullptr;
    for (const auto& element : views.front()->Elements()) {
        // The marker is matched by the very handle it belongs to, not by a name.
        if (element && element->GetDummyController() == hand) {
            marker = element.Get();
        }
    }
    ASSERT_NE(marker, nullptr) << "the hand has a marker";
    const glm::vec2 markerPoint(marker->GetTransform().Position());
    // Handle points are measured from the top of the 960 high screen and marker positions from the
    // bottom, so y is flipped first: a handle at y 300 belongs to a marker at y 660. A distance
    // below 2 counts as the same place.
    EXPECT_LT(glm::length(markerPoint - glm::vec2(onScreen.x, 960.0f - onScreen.y)), 2.0f);

    // Kept as a value, since the transform itself moves during the drag.
    const glm::vec3 before = hand->GetTransform().Position();
    game::IKController* controller = engine::FindObjectsOfType<game::Player>().front()->IkController();
    // The bone is read apart from the handle, because a handle could move without the arm
    // following.
    const glm::vec3 boneBefore = controller->GetBonePosition(*hand);
    // Screen y grows downwards, so -90 drags up while 60 drags to the right. The short wait gives
    // the arm ten more frames to follow.
    outcome = Play(runner, "drag-handle RightHandDummy 60 -90 0.5\n"
                           "wait 0.2\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.message;
    const glm::vec3 after = hand->GetTransform().Position();
    EXPECT_GT(after.y - before.y, 0.2f) << "dragged up the screen, the hand rises";
    EXPECT_FALSE(hand->IsSelected()) << "the finger lifted";
    const glm::vec3 bone = controller->GetBonePosition(*hand);
    // The bone's limit is lower than the handle's 0.2: the arm has to follow upwards, but need not
    // cover the same distance.
    EXPECT_GT(bone.y - boneBefore.y, 0.1f) << "the arm follows its handle";
}

} // namespace
