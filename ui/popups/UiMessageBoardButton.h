#pragma once

#include <functional>
#include <string>

namespace ui {

/// Which caption a popup button shows; None keeps the template's caption.
enum class UiMessageBoardButtonType { None = 0, Ok = 1, No = 2, Confirm = 3, Exit = 4 };

/// One popup button: its caption type and what a click runs before the popup hides.
struct UiMessageBoardButton {
    UiMessageBoardButton() = default;
    UiMessageBoardButton(UiMessageBoardButtonType type, std::function<void()> action)
        : Type(type), Action(std::move(action)) {}

    /// The caption: the type's name, or the default for None.
    std::string Caption(const std::string& defaultCaption) const;

    UiMessageBoardButtonType Type = UiMessageBoardButtonType::None;
    std::function<void()> Action;
};

} // namespace ui
