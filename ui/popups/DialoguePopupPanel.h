#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupButton.h"
#include "ui/popups/PopupPanelData.h"
#include "ui/popups/UIMessageBoard.h"

namespace ui {

/// A question with a confirm and a decline button; each runs its action and closes the popup.
class DialoguePopupPanel : public UIMessageBoard<DialoguePopupPanelData> {
public:
    void Initialize(std::shared_ptr<UIPanelData> data) override;
    /// Refreshes only the message: the captions stay as the first data set them.
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;
    void OnConfirmButtonClick();
    void OnDeclineButtonClick();

    engine::Handle<engine::Text> m_message;
    engine::Handle<engine::Text> m_confirmButtonName;
    engine::Handle<engine::Text> m_declineButtonName;
    engine::Handle<engine::Button> m_confirmButton;
    engine::Handle<engine::Button> m_declineButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMessage();
    void Run(const UiMessageBoardButton DialoguePopupPanelData::*button);

    std::string m_confirmButtonDefaultName;
    std::string m_declineButtonDefaultName;
    PopupButton m_confirmClick;
    PopupButton m_declineClick;
};

} // namespace ui
