#pragma once

#include "engine/assets/ConfigAsset.h"
#include "framework/remote/NumberText.h"
#include "framework/remote/RemoteField.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace framework {

/// One field of a configuration asset that carries a remote-field attribute: the attribute, and how to
/// store a parsed value in the field and read the field's current value as JSON.
struct RemoteFieldSlot {
    std::shared_ptr<const RemoteField> attribute;
    std::function<void(const std::any&)> set;
    std::function<nlohmann::json()> json;
};

/// Base of the configuration assets a remote-configuration feed may tune. Nothing feeds remote values in
/// this build, so assets keep their designers' values; the slots document the keys.
class RemoteConfig : public engine::ConfigAsset {
public:
    /// Sets every field whose remote key is fieldName from the text; a text that does not parse leaves
    /// the field as it was (logged).
    void SetJsonToConfig(const std::string& fieldName, std::string_view value);
    /// "key - json \n" per remote field, in field order: a debug view.
    std::string GetConfigJson();

    /// The fields that carry remote-field attributes, in field order; subclasses append theirs.
    virtual std::vector<RemoteFieldSlot> RemoteFields() { return {}; }

protected:
    template <typename Attribute, typename T>
    static RemoteFieldSlot Slot(std::shared_ptr<Attribute> attribute, T& field);
};

template <typename Attribute, typename T>
RemoteFieldSlot RemoteConfig::Slot(std::shared_ptr<Attribute> attribute, T& field) {
    RemoteFieldSlot slot;
    slot.attribute = std::move(attribute);
    slot.set = [&field](const std::any& value) {
        if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(std::any_cast<int>(value));
        } else {
            field = std::any_cast<T>(value);
        }
    };
    slot.json = [&field]() -> nlohmann::json {
        if constexpr (std::is_same_v<T, float>) {
            return NumberText::ShortestDouble(field);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(field);
        } else {
            return field;
        }
    };
    return slot;
}

} // namespace framework
