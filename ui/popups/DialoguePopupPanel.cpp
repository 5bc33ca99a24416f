/*
 * Fills a two-button question from its data and routes both clicks through one method. Awake saves
 * the template captions and binds the buttons, and Initialize writes the message and both
 * captions. UpdatePanel repeats only the message part. A click reaches Run, which picks the
 * button's entry in the current data.
 */
#include "ui/popups/DialoguePopupPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "ui/utils/TextLabels.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<DialoguePopupPanel>("DialoguePopupPanel")
                       .Base<UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<DialoguePopupPanel>("DialoguePopupPanel")
                         .Field("m_message", &DialoguePopupPanel::m_message)
                         .Field("m_confirmButtonName", &DialoguePopupPanel::m_confirmButtonName)
                         .Field("m_declineButtonName", &DialoguePopupPanel::m_declineButtonName)
                         .Field("m_confirmButton", &DialoguePopupPanel::m_confirmButton)
                         .Field("m_declineButton", &DialoguePopupPanel::m_declineButton);
} // namespace

void DialoguePopupPanel::Awake() {
    // Both defaults are taken before Initialize replaces the label texts, since the labels are the
    // only source of them.
    m_confirmButtonDefaultName = TextOf(m_confirmButtonName);
    m_declineButtonDefaultName = TextOf(m_declineButtonName);
    // The handlers capture this, so OnDestroy has to unbind them before the panel is gone.
    m_confirmClick.Bind(m_confirmButton.Get(), [this] { OnConfirmButtonClick(); });
    m_declineClick.Bind(m_declineButton.Get(), [this] { OnDeclineButtonClick(); });
}

void DialoguePopupPanel::OnDestroy() {
    m_confirmClick.Unbind();
    m_declineClick.Unbind();
}

void DialoguePopupPanel::Initialize(std::shared_ptr<UIPanelData> data) {
    UIMessageBoard::Initialize(std::move(data));
    ShowMessage();
    if (Data()) {
        SetTextOf(m_confirmButtonName, Data()->ConfirmButton.Caption(m_confirmButtonDefaultName));
        SetTextOf(m_declineButtonName, Data()->DeclineButton.Caption(m_declineButtonDefaultName));
    }
}

void DialoguePopupPanel::UpdatePanel(std::shared_ptr<UIPanelData> data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    // An update can still change what a click does, because Run reads the action from the current
    // data, while the captions stay.
    ShowMessage();
}

void DialoguePopupPanel::ShowMessage() {
    if (Data()) {
        SetTextOf(m_message, Data()->Message);
    }
}

void DialoguePopupPanel::OnConfirmButtonClick() {
    Run(&DialoguePopupPanelData::ConfirmButton);
}

void DialoguePopupPanel::OnDeclineButtonClick() {
    Run(&DialoguePopupPanelData::DeclineButton);
}

// The member pointer selects the button at call time: OnDeclineButtonClick passes
// &DialoguePopupPanelData::DeclineButton, so only that entry's Action is tested and run.
void DialoguePopupPanel::Run(const UiMessageBoardButton DialoguePopupPanelData::*button) {
    if (Data() && ((*Data()).*button).Action) {
        ((*Data()).*button).Action();
    }
    // Comes after the action, and also happens when there is no data or no action.
    InvokeHidePanel();
}

} // namespace ui
