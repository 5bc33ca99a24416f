/*
 * Turns a popup button's type into its caption: four types give fixed English words, while None
 * and values outside the enum fall through to the caller's default.
 */
#include "ui/popups/UiMessageBoardButton.h"

namespace ui {

std::string UiMessageBoardButton::Caption(const std::string& defaultCaption) const {
    switch (Type) {
    case UiMessageBoardButtonType::Ok:
        return "Ok";
    case UiMessageBoardButtonType::No:
        return "No";
    case UiMessageBoardButtonType::Confirm:
        return "Confirm";
    case UiMessageBoardButtonType::Exit:
        return "Exit";
    case UiMessageBoardButtonType::None:
        break;
    }
    return defaultCaption;
}

} // namespace ui
