/*
 * Builds the list of named clips from configuration JSON and looks entries up by name. Read
 * reports each problem with its place in the document and carries on with the next entry, so one
 * malformed item does not cost the rest.
 */
#include "framework/audio/AudioDatabase.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<AudioDatabase>("AudioDatabase")
                              .FullName("Modules.Core.Modules.Scripts.Audio.AudioDatabase")
                              .Base<engine::ConfigAsset>()
                              .Interface<IAudioDatabase>();

/// Reads one member of an entry, naming it by its full place in messages.
template <typename T>
void ReadMember(engine::AssetReadContext& context, const nlohmann::json& item, const std::string& place,
                const char* name, T& value) {
    // An absent member is no error and leaves the value as it was, so an entry without a volume
    // keeps 1.0.
    if (const auto member = item.find(name); member != item.end()) {
        context.ReadValue(*member, place + "/" + name, value);
    }
}
} // namespace

std::optional<AudioConfig> AudioDatabase::GetSoundByName(const std::string& soundName) const {
    // The scan runs in list order and compares exactly, so with duplicate names the first entry
    // wins.
    for (const AudioConfig& entry : m_audioClips) {
        if (entry.audioClipName == soundName) {
            return entry;
        }
    }
    return std::nullopt;
}

void AudioDatabase::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    // Fields that are not an object, or lack the list, add no entries and report nothing.
    const auto clips = fields.is_object() ? fields.find("audioClips") : fields.end();
    if (clips == fields.end()) {
        return;
    }
    if (!clips->is_array()) {
        context.FieldError("audioClips", "must be an array of entries");
        return;
    }
    for (std::size_t index = 0; index < clips->size(); ++index) {
        const nlohmann::json& item = (*clips)[index];
        // The index is the position in the file, counting skipped items too: a bad volume in the
        // third entry is reported at audioClips/2/volume.
        const std::string place = "audioClips/" + std::to_string(index);
        AudioConfig entry;
        if (!item.is_object()) {
            context.FieldError(place, "must be an object");
            continue;
        }
        ReadMember(context, item, place, "audioClipName", entry.audioClipName);
        ReadMember(context, item, place, "audioClip", entry.audioClip);
        ReadMember(context, item, place, "volume", entry.volume);
        // Entries are appended, so any already in the list stay ahead of these.
        m_audioClips.push_back(std::move(entry));
    }
}

} // namespace framework
