/*
 * Shows popups through the manager and checks their captions, click actions and hiding. The
 * fixture builds one JSON template for each popup, with the fields wired to child components by
 * id, and installs them before a test runs. A test then passes a data object to ShowPanel, lets a
 * few frames go by and reads the texts back from the panel. Notifications take another path: they
 * are requested through an interface resolved from the container and hide by themselves.
 */
#include "framework/ads/INotificationPopup.h"
#include "tests/support/ui/PanelFixture.h"
#include "tests/support/ui/TextField.h"
#include "ui/manager/UIPanels.h"
#include "ui/popups/ConfirmPopupPanel.h"
#include "ui/popups/DialoguePopupPanel.h"
#include "ui/popups/NotificationPopupPanel.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

// The id serves both as object name and as component id; Ref with the same id points a panel field
// at this text.
nlohmann::json Label(const std::string& id, const std::string& text) {
    return {{"name", id},
            {"transform", {{"type", "RectTransform"}}},
            {"components", {{{"type", "Text"}, {"id", id}, {"fields", {{"text", text}}}}}}};
}

nlohmann::json ButtonObject(const std::string& id) {
    return {{"name", id},
            {"transform", {{"type", "RectTransform"}}},
            {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"id", id}}}}};
}

nlohmann::json Ref(const std::string& id) {
    return {{"$ref", id}};
}

class PopupsTest : public PanelFixture {
protected:
    PopupsTest() {
        EnsureTextField();
        // The caption "Fine" differs from the texts of the button types, so a test can tell a
        // caption that was left alone from one that was set.
        AddTemplate(UIPanels::ConfirmPopupPanel,
                    PanelRoot("ConfirmPopupPanel",
                              {{"m_message", Ref("message")},
                               {"m_buttonName", Ref("caption")},
                               {"m_button", Ref("button")}},
                              {Label("message", ""), Label("caption", "Fine"), ButtonObject("button")}));
        AddTemplate(UIPanels::DialoguePopupPanel,
                    PanelRoot("DialoguePopupPanel",
                              {{"m_message", Ref("message")},
                               {"m_confirmButtonName", Ref("yes")},
                               {"m_declineButtonName", Ref("no")}},
                              {Label("message", ""), Label("yes", "Sure"), Label("no", "Nope")}));
        AddTemplate(
            UIPanels::NotificationPopupPanel,
            PanelRoot("NotificationPopupPanel", {{"m_message", Ref("message")}}, {Label("message", "")}));
        Install();
    }

    // Gives the show four frames to finish, then looks the panel up. The result is null if the
    // panel isn't there or isn't a T, so callers assert on it first.
    template <typename T>
    T* Shown(const char* id) {
        Frames(4);
        return m_manager->TryGetPanel<T>(id);
    }
};

TEST_F(PopupsTest, ConfirmCaptionFollowsTheButtonTypeAndAClickRunsTheActionThenHides) {
    struct Case {
        UiMessageBoardButtonType type;
        std::string caption;
    };
    // Ok and Exit replace the caption, while None keeps the template's "Fine". The same panel id
    // is shown again in each round, so each round must end with the popup gone.
    for (const Case& c :
         {Case{UiMessageBoardButtonType::Ok, "Ok"}, Case{UiMessageBoardButtonType::None, "Fine"},
          Case{UiMessageBoardButtonType::Exit, "Exit"}}) {
        auto data = std::make_shared<ConfirmPopupPanelData>();
        data->Message = "Saved";
        int clicks = 0;
        data->Button = UiMessageBoardButton(c.type, [&] { ++clicks; });
        m_manager->ShowPanel(UIPanels::ConfirmPopupPanel, data);
        auto* popup = Shown<ConfirmPopupPanel>(UIPanels::ConfirmPopupPanel);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_buttonName->GetText(), c.caption);
        EXPECT_EQ(popup->m_message->GetText(), "Saved");
        // The action runs inside Invoke, so the count is checked at once; the hide needs the
        // frames that follow.
        popup->m_button->OnClick.Invoke();
        EXPECT_EQ(clicks, 1);
        Frames(4);
        EXPECT_EQ(m_manager->TryGetPanel(UIPanels::ConfirmPopupPanel), nullptr);
    }
}

TEST_F(PopupsTest, UpdatingADialogueChangesOnlyItsMessage) {
    auto data = std::make_shared<DialoguePopupPanelData>();
    data->Message = "Quit?";
    // Only the confirm button is set, so the decline caption stays "Nope" from the template.
    data->ConfirmButton = UiMessageBoardButton(UiMessageBoardButtonType::Confirm, {});
    m_manager->ShowPanel(UIPanels::DialoguePopupPanel, data);
    auto* popup = Shown<DialoguePopupPanel>(UIPanels::DialoguePopupPanel);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_confirmButtonName->GetText(), "Confirm");
    EXPECT_EQ(popup->m_declineButtonName->GetText(), "Nope");
    auto next = std::make_shared<DialoguePopupPanelData>();
    next->Message = "Really quit?";
    next->ConfirmButton = UiMessageBoardButton(UiMessageBoardButtonType::Ok, {});
    next->DeclineButton = UiMessageBoardButton(UiMessageBoardButtonType::No, {});
    // Showing an id that is already shown updates the open panel, so the popup pointer stays
    // valid. The new button types Ok and No must not reach the captions.
    m_manager->ShowPanel(UIPanels::DialoguePopupPanel, next);
    Frames(1);
    EXPECT_EQ(popup->m_message->GetText(), "Really quit?");
    EXPECT_EQ(popup->m_confirmButtonName->GetText(), "Confirm");
    EXPECT_EQ(popup->m_declineButtonName->GetText(), "Nope");
    // The template has captions but no button objects, so the handler is called directly.
    popup->OnDeclineButtonClick();
    Frames(4);
    EXPECT_EQ(m_manager->TryGetPanel(UIPanels::DialoguePopupPanel), nullptr);
}

// The replacement depends on the exact text: a capital N is enough to leave the message as it is.
TEST(NotificationTextTest, TheShortageMessageIsShownInThePlayersLanguage) {
    EXPECT_EQ(NotificationPopupPanel::DisplayedMessage("not enough money"), "金币不足");
    EXPECT_EQ(NotificationPopupPanel::DisplayedMessage("Not enough money"), "Not enough money");
}

TEST_F(PopupsTest, ANotificationHidesItsLifeTimeAfterTheLastUpdate) {
    auto popup = m_container->Resolve<framework::INotificationPopup>();
    popup->ShowNotification(UIPanels::NotificationPopupPanel, "not enough money");
    auto* panel = Shown<NotificationPopupPanel>(UIPanels::NotificationPopupPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_message->GetText(), "金币不足");
    Frames(60); // 1 s into the 2 s life time
    // This second request must restart the life time instead of opening another popup.
    popup->ShowNotification(UIPanels::NotificationPopupPanel, "Error, try again");
    Frames(1);
    EXPECT_EQ(panel->m_message->GetText(), "Error, try again");
    // By now 165 frames, or 2.75 s, have passed since the first request. The panel would be gone
    // if the 2 s still counted from there.
    Frames(100); // 1.68 s after the update
    EXPECT_TRUE(m_manager->IsShow(UIPanels::NotificationPopupPanel));
    // Brings the time since the update to 131 frames, about 2.18 s, which is past the life time.
    Frames(30);
    EXPECT_EQ(m_manager->TryGetPanel(UIPanels::NotificationPopupPanel), nullptr);
}

} // namespace
} // namespace ui::testing
