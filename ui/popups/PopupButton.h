#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <functional>

namespace ui {

/// A click binding that a popup makes when created and removes when destroyed.
class PopupButton {
public:
    void Bind(engine::Button* button, std::function<void()> onClick);
    void Unbind();

private:
    engine::Handle<engine::Button> m_button;
    engine::EventHandlerId m_handler = 0;
};

} // namespace ui
