#include "publisher/sdk/ad/ADParam.h"

#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace zx {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::optional<ADParam> ADParam::FromText(std::string_view text, std::string_view place) {
    ADParam record;
    if (IsBlank(text)) {
        return record;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Warning(std::string(place) + ": the ad answer is not a JSON object");
        return std::nullopt;
    }
    engine::JsonRecord::Read(parsed, record, place);
    return record;
}

std::string ADParam::ToString() const {
    return engine::JsonRecord::Write(*this).dump();
}

} // namespace zx
