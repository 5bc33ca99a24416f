/*
 * Works through the slots that RemoteFields() returns: SetJson parses with a slot's attribute and
 * writes through its setter, GetRemappedData reads through its JSON getter.
 */
#include "framework/remote/RemoteConfigExtensions.h"

#include "engine/log/Log.h"
#include "framework/remote/RemoteConfig.h"

namespace framework {

void RemoteConfigExtensions::SetJson(RemoteConfig& origin, const std::string& fieldName,
                                     std::string_view value) {
    for (const RemoteFieldSlot& slot : origin.RemoteFields()) {
        // The loop goes on after a match, so fields that share a key are all set.
        if (slot.attribute->Name() != fieldName) {
            continue;
        }
        std::any parsed;
        if (slot.attribute->TryParse(value, parsed)) {
            slot.set(parsed);
        } else {
            engine::Log::Warning("RemoteConfig: SetJson: '" + std::string(value) +
                                 "' is not a value of the key '" + fieldName + "' on '" + origin.Name() +
                                 "'; the field keeps its value");
        }
    }
}

RemoteConfigExtensions::RemappedData RemoteConfigExtensions::GetRemappedData(RemoteConfig& origin) {
    RemappedData data;
    for (const RemoteFieldSlot& slot : origin.RemoteFields()) {
        // dump yields JSON text, so a string value appears in quotes.
        data.emplace_back(slot.attribute->Name(), slot.json().dump());
    }
    return data;
}

} // namespace framework
