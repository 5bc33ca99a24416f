/*
 * Fills a one-button popup from its data and reacts to the click. Awake saves the template's
 * caption and binds the button, then Initialize and UpdatePanel both end in Refresh, which writes
 * the labels from the typed data.
 */
#include "ui/popups/ConfirmPopupPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "ui/utils/TextLabels.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<ConfirmPopupPanel>("ConfirmPopupPanel")
                       .Base<UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<ConfirmPopupPanel>("ConfirmPopupPanel")
                         .Field("m_message", &ConfirmPopupPanel::m_message)
                         .Field("m_buttonName", &ConfirmPopupPanel::m_buttonName)
                         .Field("m_button", &ConfirmPopupPanel::m_button);
} // namespace

void ConfirmPopupPanel::Awake() {
    // Must be read before Refresh first overwrites the label, or the template's own caption would
    // be lost.
    m_buttonDefaultName = TextOf(m_buttonName);
    m_click.Bind(m_button.Get(), [this] { OnClick(); });
}

void ConfirmPopupPanel::Initialize(std::shared_ptr<UIPanelData> data) {
    UIMessageBoard::Initialize(std::move(data));
    Refresh();
}

void ConfirmPopupPanel::UpdatePanel(std::shared_ptr<UIPanelData> data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    Refresh();
}

void ConfirmPopupPanel::Refresh() {
    // Without typed data the labels keep their current texts.
    if (!Data()) {
        return;
    }
    SetTextOf(m_message, Data()->Message);
    SetTextOf(m_buttonName, Data()->Button.Caption(m_buttonDefaultName));
}

void ConfirmPopupPanel::OnClick() {
    if (Data() && Data()->Button.Action) {
        Data()->Button.Action();
    }
    // Runs with or without an action, so the button closes the popup even when the data is
    // missing.
    InvokeHidePanel();
}

} // namespace ui
