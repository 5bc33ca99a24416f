#include "engine/json/SavedJson.h"

namespace engine {

JsonParseResult SavedJson::ParseObject(std::string_view text) {
    JsonParseResult result;
    try {
        result.root = JsonNode::parse(text);
    } catch (const nlohmann::json::exception& error) {
        result.error = error.what();
        return result;
    }
    if (!result.root.is_object()) {
        result.error = std::string("the text holds ") + result.root.type_name() + ", not an object";
        result.root = JsonNode();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace engine
