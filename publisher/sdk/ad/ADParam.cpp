#include "publisher/sdk/ad/ADParam.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "publisher/sdk/extend/Text.h"
#include "publisher/sdk/records/RecordText.h"

#include <nlohmann/json.hpp>

namespace zx {

std::optional<ADParam> ADParam::FromText(std::string_view text, std::string_view place) {
    ADParam record;
    if (extend::Text::IsBlank(text)) {
        return record;
    }
    const nlohmann::json parsed = engine::ParseJsonOrDiscarded(text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Warning(std::string(place) + ": the ad answer is not a JSON object");
        return std::nullopt;
    }
    engine::JsonRecord::Read(parsed, record, place);
    return record;
}

std::string ADParam::ToString() const {
    return RecordText(*this);
}

} // namespace zx
