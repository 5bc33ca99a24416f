/*
 * Turns the geo service's reply into a GeoData and answers questions about it. Parse fails only
 * when the body as a whole is unusable; a single bad member costs just that member, which keeps
 * its default.
 */
#include "framework/geo/GeoData.h"

#include "engine/json/JsonText.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace framework {

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

/// Reads one member when present and of the right kind; a wrong kind keeps the default and is logged.
template <typename T>
void ReadMember(const engine::JsonNode& object, std::string_view name, T& value) {
    const engine::JsonNode* member = engine::json_detail::FindMember(object, name);
    // An explicit null counts as a missing member, so it keeps the default without a warning.
    if (member == nullptr || member->is_null()) {
        return;
    }
    // Any T other than std::string is taken as an integer, so for MinAge 16 fits, while "16" in
    // quotes and 16.5 do not.
    const bool fits = std::is_same_v<T, std::string> ? member->is_string() : member->is_number_integer();
    if (!fits) {
        engine::Log::Warning("GeoData: Parse: member '" + std::string(name) + "' has an unexpected value " +
                             engine::JsonExcerpt(*member) + "; the default is kept");
        return;
    }
    value = member->get<T>();
}

} // namespace

// The comparison is exact and the list is in capitals, so "DE" matches. The default "none" is not
// in the list and gives false.
bool GeoData::InEu() const {
    return std::find(EUROPEAN_CONTRIES.begin(), EUROPEAN_CONTRIES.end(), Country) != EUROPEAN_CONTRIES.end();
}

std::string GeoData::ToString() const {
    return std::string("[PrivacyPoliceGeoData IsInited=") + Bool(IsInited) + " InEu=" + Bool(InEu()) +
           " InCn=" + Bool(InCn()) + " " + "Country=" + Country + " InCalifornia=" + Bool(InCalifornia()) +
           " " + "DialogType=" + DialogType + " MinAge=" + std::to_string(MinAge) + "]";
}

// On failure error is set and nothing is returned; on success error is left untouched.
std::optional<GeoData> GeoData::Parse(std::string_view body, std::string& error) {
    std::string reason;
    const std::optional<engine::JsonNode> parsed = engine::ParseJsonText<engine::JsonNode>(body, reason);
    if (!parsed || !parsed->is_object()) {
        error = !parsed ? "the reply is not JSON: " + reason : "the reply is not a JSON object";
        return std::nullopt;
    }
    const engine::JsonNode& json = *parsed;
    GeoData data;
    bool isInited = false;
    // Unlike the members read below, a value that is not a boolean is passed over without a log
    // line and leaves false.
    if (const engine::JsonNode* member = engine::json_detail::FindMember(json, "IsInited");
        member != nullptr && member->is_boolean()) {
        isInited = member->get<bool>();
    }
    data.IsInited = isInited;
    ReadMember(json, "DialogType", data.DialogType);
    ReadMember(json, "MinAge", data.MinAge);
    ReadMember(json, "Country", data.Country);
    return data;
}

} // namespace framework
