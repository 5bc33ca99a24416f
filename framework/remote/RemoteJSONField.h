#pragma once

#include "engine/json/JsonText.h"
#include "framework/remote/NumberText.h"
#include "framework/remote/RemoteField.h"

#include <nlohmann/json.hpp>

namespace framework {

/// A JSON text read as a T (through T's nlohmann-json conversion); empty or blank text does not parse.
template <typename T>
class RemoteJSONField : public RemoteField {
public:
    using ObjectType = T;
    using RemoteField::RemoteField;

    bool TryParse(std::string_view stringValue, std::any& convertedValue) const override {
        convertedValue.reset();
        if (NumberText::Trim(stringValue).empty()) {
            return false;
        }
        const nlohmann::json json = engine::ParseJsonOrDiscarded(stringValue);
        if (json.is_discarded()) {
            return false;
        }
        try {
            convertedValue = json.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            // nlohmann-json reports a mismatched shape only by throwing; the text simply does not parse.
            return false;
        }
    }
};

} // namespace framework
