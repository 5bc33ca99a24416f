/*
 * Finds a remote text among the enumeration's member names and yields that member's int, without
 * trimming the text.
 */
#include "framework/remote/RemoteEnumField.h"

namespace framework {

bool RemoteEnumField::TryParse(std::string_view stringValue, std::any& convertedValue) const {
    for (const auto& [memberName, value] : m_enumType) {
        if (memberName == stringValue) {
            convertedValue = value;
            return true;
        }
    }
    // Clears any value left from an earlier parse.
    convertedValue.reset();
    return false;
}

} // namespace framework
