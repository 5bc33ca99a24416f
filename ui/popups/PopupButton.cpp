/*
 * Ties one click handler to one button and remembers its id for removal.
 */
#include "ui/popups/PopupButton.h"

namespace ui {

void PopupButton::Bind(engine::Button* button, std::function<void()> onClick) {
    // Binding again replaces the earlier handler, so clicks never run both.
    Unbind();
    if (button == nullptr) {
        return;
    }
    m_button = button;
    m_handler = button->OnClick.Add(std::move(onClick));
}

void PopupButton::Unbind() {
    if (engine::Button* button = m_button.Get()) {
        button->OnClick.Remove(m_handler);
    }
    m_button.Reset();
    m_handler = 0;
}

} // namespace ui
