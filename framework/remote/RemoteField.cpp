/*
 * Turns remote text into the typed value a field's setter expects, leaving the parsing to
 * NumberText and wrapping the result in std::any.
 */
#include "framework/remote/RemoteField.h"

#include "framework/remote/NumberText.h"

namespace framework {

bool RemoteBoolField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    const std::optional<bool> parsed = NumberText::ParseBool(stringValue);
    // Holds a bool even on failure, so only the return value tells a refused text from a real
    // false.
    convertedValue = parsed.value_or(false);
    return parsed.has_value();
}

bool RemoteIntField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    const std::optional<int> parsed = NumberText::ParseInt(stringValue);
    convertedValue = parsed.value_or(0);
    return parsed.has_value();
}

bool RemoteFloatField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    const std::optional<float> parsed = NumberText::ParseFloat(stringValue);
    convertedValue = parsed.value_or(0.0f);
    return parsed.has_value();
}

} // namespace framework
