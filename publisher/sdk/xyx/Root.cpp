/*
 * Parses the text of a promotion answer into a Root, requiring only that its top level is a JSON
 * object.
 */
#include "publisher/sdk/xyx/Root.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace zx {

std::optional<Root> Root::FromText(std::string_view text, std::string_view place) {
    const nlohmann::json parsed = engine::ParseJsonOrDiscarded(text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Warning(std::string(place) + ": the promotion list is not a JSON object");
        return std::nullopt;
    }
    Root root;
    // The answer's code is read like the other members but not checked here.
    engine::JsonRecord::Read(parsed, root, place);
    return root;
}

} // namespace zx
