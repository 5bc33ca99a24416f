#pragma once

#include "engine/scene/FieldRegistration.h"
#include "engine/scene/FieldRegistry.h"
#include "engine/ui/Text.h"

#include <typeindex>

namespace ui::testing {

/// Lets test templates set a label's text while the engine's UI fields are not registered for files yet;
/// once they are, this does nothing.
inline void EnsureTextField() {
    const engine::FieldTable* table = engine::FieldRegistry::Instance().Find(typeid(engine::Text));
    if (table == nullptr || table->Find("text") == nullptr) {
        engine::FieldRegistration<engine::Text>("Text").Property<std::string>(
            "text", [](engine::Text& text, const std::string& value) { text.SetText(value); });
    }
}

} // namespace ui::testing
