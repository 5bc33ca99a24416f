#pragma once

#include "engine/json/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

/// Maps plain records (configuration, answers of remote services) to and from JSON through the same
/// member declaration as saved data.
class JsonRecord {
public:
    /// Applies the object's members to the record by name (exactly, else ignoring case), in any order.
    /// Missing members keep the record's values; a value of the wrong kind keeps it too and is logged
    /// with the place. False (logged) when the JSON is not an object.
    template <JsonDescribed T>
    static bool Read(const JsonNode& object, T& record, std::string_view place) {
        JsonReadContext context{std::string(place)};
        if (!object.is_object()) {
            context.WrongType("an object", object);
            return false;
        }
        ReadJsonObject(record, object, context);
        return true;
    }

    template <JsonDescribed T>
    static bool Read(const nlohmann::json& object, T& record, std::string_view place) {
        return Read(JsonNode(object), record, place);
    }

    /// The record as a JSON object (numbers as the saved-data form writes them).
    template <JsonDescribed T>
    static nlohmann::json Write(const T& record) {
        JsonTextWriter writer;
        WriteJsonObject(record, writer);
        return nlohmann::json::parse(writer.Text(), nullptr, false);
    }
};

} // namespace engine
