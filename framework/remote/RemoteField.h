#pragma once

#include <any>
#include <string>
#include <string_view>

namespace framework {

/// Marks a configuration field that a remote-configuration key may set: the key's name and how its text
/// is parsed into the field's value.
class RemoteField {
public:
    explicit RemoteField(std::string name) : m_name(std::move(name)) {}
    virtual ~RemoteField() = default;

    /// The remote key.
    const std::string& Name() const { return m_name; }
    /// True with the parsed value, else false (the value is the kind's fallback or empty).
    virtual bool TryParse(std::string_view stringValue, std::any& convertedValue) const = 0;

private:
    std::string m_name;
};

/// "true" or "false" in any letter case, white space around allowed.
class RemoteBoolField : public RemoteField {
public:
    using RemoteField::RemoteField;
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
};

/// A 32-bit integer: optional sign, digits, white space around allowed.
class RemoteIntField : public RemoteField {
public:
    using RemoteField::RemoteField;
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
};

/// A float in the invariant culture with every number style: sign (leading, trailing or parentheses),
/// thousands separators, decimal point, exponent, currency symbol, white space around.
class RemoteFloatField : public RemoteField {
public:
    using RemoteField::RemoteField;
    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override;
};

} // namespace framework
