#pragma once

#include "engine/assets/AssetReadContext.h"

#include <string>

namespace game {

/// Reads an enum that a config stores as its number, refusing (with a field error) values outside
/// [0, last]; the value keeps its default then.
template <typename E>
void ReadEnumField(const nlohmann::json& fields, const char* name, E last, E& value,
                   engine::AssetReadContext& context) {
    int number = static_cast<int>(value);
    if (!context.ReadField(fields, name, number)) {
        return;
    }
    if (number < 0 || number > static_cast<int>(last)) {
        context.FieldError(name, "must be between 0 and " + std::to_string(static_cast<int>(last)));
        return;
    }
    value = static_cast<E>(number);
}

} // namespace game
