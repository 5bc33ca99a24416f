/*
 * Parses text for the header's read templates and accepts it only when the root is an object.
 */
#include "engine/json/SavedJson.h"

#include "engine/json/JsonText.h"

namespace engine {

JsonParseResult SavedJson::ParseObject(std::string_view text) {
    JsonParseResult result;
    std::optional<JsonNode> parsed = ParseJsonText<JsonNode>(text, result.error);
    if (!parsed) {
        return result;
    }
    result.root = std::move(*parsed);
    if (!result.root.is_object()) {
        result.error = std::string("the text holds ") + result.root.type_name() + ", not an object";
        // Drops the rejected value, so a failed result carries a default root.
        result.root = JsonNode();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace engine
