#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

namespace ui {

/// The label's text, empty without a label.
inline std::string TextOf(const engine::Handle<engine::Text>& label) {
    return label ? label->GetText() : std::string();
}

/// Sets the text when the label is there.
inline void SetTextOf(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.Get()) {
        live->SetText(text);
    }
}

} // namespace ui
