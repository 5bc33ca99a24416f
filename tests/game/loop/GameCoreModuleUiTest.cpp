/*
 * Checks that a level start arriving while the game panel is still up waits for the panel to hide
 * and then shows it anew. The handlers are called directly, and frames are run in between for the
 * panel manager to finish its work.
 */
#include "game/loop/GameCoreModuleUi.h"
#include "game/loop/CustomLevelCompleteState.h"
#include "game/loop/CustomLevelStartState.h"
#include "tests/support/ui/PanelFixture.h"
#include "tests/support/ui/ProbePanel.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

/// The module UI's state handlers over a real panel manager, without the module around them.
class ProbeModuleUi : public game::GameCoreModuleUi {
public:
    void Use(std::shared_ptr<ui::UIManager> manager) { m_uiManager = std::move(manager); }
};

// Being a namespace-scope constant, it registers the type during static initialisation, ahead of
// the fixture that adds the component.
const auto kProbeUi = engine::TypeRegistration<ProbeModuleUi>("ProbeModuleUi").Base<game::GameCoreModuleUi>();

class GameCoreModuleUiTest : public ui::testing::PanelFixture {
protected:
    GameCoreModuleUiTest() {
        // The template has to be in place before Install, and the manager can be resolved after
        // it. No show delay and a clip of 0.2 s keep the panel's changes within the frames run
        // below.
        AddTemplate(game::GameCoreModuleUi::GamePanelId,
                    PanelRoot("ProbePanel", {{"m_showDelays", {0.0}}, {"m_clipSeconds", 0.2}}));
        Install();
        m_ui = engine::GameObject::Create("GameCore")->AddComponent<ProbeModuleUi>();
        m_ui->Use(m_container->Resolve<ui::UIManager>());
    }
    bool HudShown() const { return m_manager->IsShow(game::GameCoreModuleUi::GamePanelId); }

    ProbeModuleUi* m_ui = nullptr;
};

TEST_F(GameCoreModuleUiTest, ALevelStartWhileTheHudIsStillShownWaitsUntilItHasHidden) {
    game::CustomLevelStartState start;
    game::CustomLevelCompleteState complete;
    m_ui->OnLevelStart(start);
    Frames(30);
    ASSERT_TRUE(HudShown());
    auto* hud =
        dynamic_cast<ui::testing::ProbePanel*>(m_manager->TryGetPanel(game::GameCoreModuleUi::GamePanelId));
    ASSERT_NE(hud, nullptr);
    // The counter is static and may already have counted other panels, so the test compares
    // against this value.
    const int created = ui::testing::ProbePanel::s_created;
    // A replay from the result screen starts the level again while the panel is still up.
    m_ui->OnLevelStart(start);
    Frames(30);
    EXPECT_EQ(hud->showCalls, 1);
    EXPECT_EQ(hud->updateCalls, 0) << "no show of a shown panel";
    // Completing the level hides the panel, which releases the waiting start. The second show
    // creates a new panel, so hud's counters are read before this.
    m_ui->OnLevelComplete(complete);
    Frames(60);
    EXPECT_TRUE(HudShown()) << "shown again once it had hidden";
    EXPECT_EQ(ui::testing::ProbePanel::s_created, created + 1);
}

} // namespace
