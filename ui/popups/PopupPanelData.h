#pragma once

#include "ui/panels/UIPanelData.h"
#include "ui/popups/UiMessageBoardButton.h"

#include <string>

namespace ui {

/// A one-button message.
struct ConfirmPopupPanelData : UIPanelData {
    std::string Message;
    UiMessageBoardButton Button;
};

/// A two-button question.
struct DialoguePopupPanelData : UIPanelData {
    std::string Message;
    UiMessageBoardButton ConfirmButton;
    UiMessageBoardButton DeclineButton;
};

/// A message that closes itself after its life time.
struct NotificationPopupPanelData : UIPanelData {
    /// The life time comes from CoreUIConfig.NotificationLifeTimeSeconds where the caller has it.
    explicit NotificationPopupPanelData(std::string message, float lifeTime = 2.0f)
        : Message(std::move(message)), m_lifeTime(lifeTime) {}

    float LifeTime() const { return m_lifeTime; }

    std::string Message;

private:
    float m_lifeTime;
};

} // namespace ui
