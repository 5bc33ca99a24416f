/*
 * Instantiates the panel templates from the content directory and checks that they load without
 * log entries, that their animations reach the expected states and that the coin counter refers to
 * its flight asset. The asset database runs as a system of the engine, so a load moves on only
 * while frames are stepped; Instantiate starts a request, steps two frames and returns the root
 * object. The handles stay in m_instances until teardown. Expected values come from the content,
 * so a change to an asset can fail a test with no change in code.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteAssetLoader.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/coins/CustomCoinsPanel.h"
#include "ui/coins/FlyMultipleItemLogic.h"
#include "ui/manager/UIPanels.h"
#include "ui/popups/NotificationPopupPanel.h"
#include "ui/transition/TransactPanel.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

/// The shipped content, read as the game reads it.
class PanelTemplatesTest : public ::testing::Test {
protected:
    PanelTemplatesTest() : m_database(std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR)) {
        engine::Log::SetConsoleEnabled(false);
        // Loaders are registered per asset type before the first request, since a panel template
        // also brings in sprites and animator graphs.
        m_database->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                   std::make_shared<engine::TemplateAssetLoader>());
        m_database->RegisterLoader(std::string(engine::SpriteAssetLoader::kType),
                                   std::make_shared<engine::SpriteAssetLoader>());
        m_database->RegisterLoader(std::string(engine::AnimatorControllerAssetLoader::kType),
                                   std::make_shared<engine::AnimatorControllerAssetLoader>());
        m_engine.AddSystem(*m_database);
    }
    ~PanelTemplatesTest() override {
        // This body runs before the members are destroyed, so the handles are released while the
        // database still exists. The database must then leave the engine, because it is declared
        // after m_engine and is destroyed first; otherwise the engine would keep a reference to a
        // dead system.
        m_instances.clear();
        m_engine.RemoveSystem(*m_database);
    }

    /// The root of a new instance of the template with the id, after its animator graphs arrived.
    engine::GameObject* Instantiate(const char* id) {
        // The reference points into the vector and holds only until the next emplace_back, so it
        // is not kept past this call.
        engine::AssetOperationHandle& instance =
            m_instances.emplace_back(m_database->InstantiateAsync(id, {}));
        Frames(2);
        // A failed load is recorded here but does not stop the test; callers check the returned
        // root for null before using it.
        EXPECT_EQ(instance.Status(), engine::AssetStatus::Succeeded)
            << id << ": " << instance.OperationException();
        const auto made = instance.Result().As<engine::TemplateInstance>();
        return made != nullptr ? made->root.Get() : nullptr;
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_engine.Step();
        }
    }

    // As the first member it exists before the engine and the database are built and is destroyed
    // after them.
    engine::LogCapture m_log;
    engine::Engine m_engine;
    std::shared_ptr<engine::AssetDatabase> m_database;
    std::vector<engine::AssetOperationHandle> m_instances;
};

TEST_F(PanelTemplatesTest, EveryPanelTemplateInstantiatesWithoutErrors) {
    for (const char* id : {UIPanels::LoadingPanel, UIPanels::TransactPanel, UIPanels::CoinsPanel,
                           UIPanels::NotificationPopupPanel}) {
        EXPECT_NE(Instantiate(id), nullptr) << id;
    }
    EXPECT_EQ(m_log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(m_log.Count(engine::LogLevel::Exception), 0u);
    // Any captured entry fails the test, whatever its level, and its message becomes the failure
    // text.
    for (const engine::LogEntry& entry : m_log.Entries()) {
        ADD_FAILURE() << entry.message;
    }
}

TEST_F(PanelTemplatesTest, TheCurtainReportsTheEndOfClosingAndOfOpening) {
    engine::GameObject* root = Instantiate(UIPanels::TransactPanel);
    ASSERT_NE(root, nullptr);
    auto* curtain = root->GetComponent<TransactPanel>();
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(curtain->m_animator.Get(), nullptr);
    // The animator component and its controller are checked separately, as the controller is an
    // asset of its own that has to arrive after the template.
    ASSERT_NE(curtain->m_animator->Controller(), nullptr);
    std::vector<std::string> reports;
    curtain->EventCloseAnimationFinished.Add([&](TransactPanel&) { reports.push_back("closed"); });
    curtain->EventOpenAnimationFinished.Add([&](TransactPanel&) { reports.push_back("opened"); });

    curtain->m_animator->SetTrigger("Close");
    // The closing animation gets its own 40 frames before the opening is triggered, so the reports
    // must come in this order, one for each trigger.
    Frames(40);
    curtain->m_animator->SetTrigger("Open");
    Frames(40);
    EXPECT_EQ(reports, (std::vector<std::string>{"closed", "opened"}));
}

TEST_F(PanelTemplatesTest, PanelGraphsRestInTheShowAndHideStates) {
    for (const char* id : {UIPanels::CoinsPanel, UIPanels::NotificationPopupPanel}) {
        engine::GameObject* root = Instantiate(id);
        ASSERT_NE(root, nullptr) << id;
        auto* panel = root->GetComponent<UIPanel>();
        ASSERT_NE(panel, nullptr) << id;
        // Ends the test unless there is exactly one animator, which also makes the call to front()
        // below valid.
        ASSERT_EQ(panel->m_animators.size(), 1u) << id;
        const UIPanelAnimator& animator = panel->m_animators.front();
        ASSERT_TRUE(animator.IsWorking()) << id;

        animator.PlayShow(false);
        Frames(30);
        EXPECT_TRUE(animator.IsShow()) << id;
        EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1.0f) << id;
        const auto* group = root->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr) << id << ": panels fade through their root's canvas group";
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << id;
        // PlayShow(false) is given 30 frames to play out, while PlayHide(true) must reach the
        // hidden state, with scale and alpha at 0, within 2.
        animator.PlayHide(true);
        Frames(2);
        EXPECT_TRUE(animator.IsHide()) << id;
        EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 0.0f) << id;
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << id;
    }
}

TEST_F(PanelTemplatesTest, TheCoinCounterIsTheGamesOneWithItsFlightAsset) {
    engine::GameObject* root = Instantiate(UIPanels::CoinsPanel);
    ASSERT_NE(root, nullptr);
    auto* counter = root->GetComponent<CustomCoinsPanel>();
    ASSERT_NE(counter, nullptr);
    // The cast gives null both when the field is empty and when it holds another kind of flight
    // logic, so the assertion covers both.
    auto flight = std::dynamic_pointer_cast<FlyMultipleItemLogic>(counter->m_flyItemLogic);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->m_maxItemsCount, 10);
    EXPECT_EQ(flight->m_animType, engine::Ease::OutSine);
    EXPECT_EQ(flight->m_explosionRadius, glm::vec2(200.0f, 200.0f));
}

} // namespace
} // namespace ui
