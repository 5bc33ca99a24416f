/*
 * Serialises attribute maps to JSON and hands the platform object one string. The level and
 * activity setters wrap a single value and go through SetTjParameter, while the other setters send
 * a whole map.
 */
#include "publisher/sdk/tj/TjManager.h"

#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/tj/TjAndroid.h"

#include <nlohmann/json.hpp>

namespace zx {

std::unique_ptr<TjBase> TjManager::CreatePlatform() {
    return std::make_unique<TjAndroid>(PublisherRuntime::Current()->Bridge());
}

std::string TjManager::ToJsonObject(const TjAttributes& attributes) {
    // Starting from an explicit object makes an empty map give {} instead of null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : attributes) {
        object[key] = value;
    }
    // An indent of -1 keeps the text on one line; replace puts U+FFFD for invalid UTF-8, where the
    // default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void TjManager::SetTjLevelId(const std::string& levelId) {
    // A levelId of "7" is sent as {"level_id":"7"}, still a string.
    SetTjParameter(ToJsonObject({{"level_id", levelId}}));
}

void TjManager::SetTjActivityProgress(const std::string& progress) {
    SetTjParameter(ToJsonObject({{"activities", progress}}));
}

void TjManager::SetTjArtifact(const TjAttributes& attributes) {
    const std::string text = ToJsonObject(attributes);
    extend::Log::Debug("SetTjArtifact = " + extend::Log::Sized("statistics parameters", text));
    Platform().SetTjArtifact(text);
}

void TjManager::SetTjExtraData(const TjAttributes& attributes) {
    const std::string text = ToJsonObject(attributes);
    extend::Log::Debug("SetTjExtraData = " + extend::Log::Sized("statistics parameters", text));
    Platform().SetTjExtraData(text);
}

void TjManager::SetCommonParameter(const TjAttributes& attributes) {
    Platform().SetCommonParameter(ToJsonObject(attributes));
}

} // namespace zx
