/*
 * Recognises, reads and writes references in content JSON, and escapes member names for JSON
 * pointers.
 */
#include "engine/assets/AssetJson.h"

namespace engine {

bool AssetJson::IsReference(const nlohmann::json& value) {
    return value.is_object() && value.contains(ReferenceMember);
}

std::optional<std::string> AssetJson::ReferenceKey(const nlohmann::json& value) {
    // An object with a second member beside the reference still passes IsReference but gives no
    // key here.
    if (!IsReference(value) || value.size() != 1) {
        return std::nullopt;
    }
    const nlohmann::json& key = value.at(ReferenceMember);
    if (!key.is_string() || key.get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return key.get<std::string>();
}

nlohmann::json AssetJson::MakeReference(std::string_view key) {
    return nlohmann::json{{std::string(ReferenceMember), std::string(key)}};
}

// Escapes in one pass, so the added tildes are not escaped again: "a/b~c" gives "/a~1b~0c".
std::string AssetJson::PointerStep(std::string_view member) {
    std::string step = "/";
    for (const char c : member) {
        if (c == '~') {
            step += "~0";
        } else if (c == '/') {
            step += "~1";
        } else {
            step += c;
        }
    }
    return step;
}

} // namespace engine
