#pragma once

#include "framework/remote/RemoteField.h"

#include <utility>
#include <vector>

namespace framework {

/// The names and values of an enumeration, as a remote enum key is matched against them.
using EnumMembers = std::vector<std::pair<std::string, int>>;

/// The exact name (letter case counts) of a member of the enumeration; the value is the member's int.
class RemoteEnumField : public RemoteField {
public:
    RemoteEnumField(std::string name, EnumMembers enumType)
        : RemoteField(std::move(name)), m_enumType(std::move(enumType)) {}

    const EnumMembers& EnumType() const { return m_enumType; }
    void SetEnumType(EnumMembers enumType) { m_enumType = std::move(enumType); }

    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;

private:
    EnumMembers m_enumType;
};

} // namespace framework
