#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <functional>

namespace rewards {

/// One click listener on one button, hooked at most once: hooking again replaces it, and it goes when
/// reset or destroyed.
class ClickHook {
public:
    ClickHook() = default;
    ClickHook(const ClickHook&) = delete;
    ClickHook& operator=(const ClickHook&) = delete;
    ~ClickHook() { Reset(); }

    /// Nothing without a button.
    void Hook(engine::Button* button, std::function<void()> onClick) {
        Reset();
        if (button != nullptr) {
            m_button = button;
            m_listener = button->OnClick.Add(std::move(onClick));
        }
    }
    void Reset() {
        if (engine::Button* button = m_button.Get(); button != nullptr && m_listener != 0) {
            button->OnClick.Remove(m_listener);
        }
        m_button.Reset();
        m_listener = 0;
    }
    bool IsHooked() const { return m_listener != 0 && m_button; }

private:
    engine::Handle<engine::Button> m_button;
    engine::EventHandlerId m_listener = 0;
};

} // namespace rewards
