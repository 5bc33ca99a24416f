/*
 * Turns an audio catalog entry into a clip, choosing the path by file extension. A .json file is
 * read as a tone description and synthesised, while anything else is parsed as WAV bytes. Content
 * that cannot be used is reported through the read context and gives an empty object, but a single
 * bad tone number only falls back to its default.
 */
#include "framework/audio/AudioClipLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <vector>

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<engine::AudioClip>("AudioClip");

/// A member of the tone description as a positive number, else its default (logged).
float ToneNumber(engine::AssetReadContext& context, const nlohmann::json& tone, const char* name,
                 float fallback, bool allowZero) {
    // A missing member takes the default without a message, since every tone setting is optional.
    const auto member = tone.find(name);
    if (member == tone.end()) {
        return fallback;
    }
    // The type is tested first, so get is called on numbers only. A frequency of 0 is reported and
    // becomes 440, while a volume of 0 is accepted because its caller allows zero.
    if (!member->is_number() || member->get<float>() < 0.0f || (!allowZero && member->get<float>() == 0.0f)) {
        context.FieldError(std::string("tone/") + name, "must be a positive number, not " + member->dump());
        return fallback;
    }
    return member->get<float>();
}
} // namespace

void AudioClipLoader::RegisterWith(engine::AssetDatabase& database) {
    // An existing loader for the type is kept, so calling this again changes nothing.
    if (database.FindLoader(CatalogType) == nullptr) {
        database.RegisterLoader(std::string(CatalogType), std::make_shared<AudioClipLoader>());
    }
}

engine::AssetObject AudioClipLoader::Load(engine::AssetReadContext& context) {
    const std::string name = context.Entry().Key();
    if (context.FilePath().extension() == ".json") {
        const std::optional<nlohmann::json> document = context.ReadJson();
        if (!document) {
            return {};
        }
        // A document that is not an object yields end() here, so it shares the failure branch with
        // a missing tone.
        const auto tone = document->is_object() ? document->find("tone") : document->end();
        if (tone == document->end() || !tone->is_object()) {
            context.Fail(
                "an audio clip in JSON describes a tone: {\"tone\": {\"frequency\": ..., \"seconds\": ...}}");
            return {};
        }
        return engine::AssetObject::From(
            engine::AudioClip::Tone(name, ToneNumber(context, *tone, "frequency", 440.0f, false),
                                    ToneNumber(context, *tone, "seconds", 0.2f, false),
                                    ToneNumber(context, *tone, "volume", 0.5f, true),
                                    ToneNumber(context, *tone, "endFrequency", 0.0f, true)));
    }
    // The text read serves as a byte buffer, and its characters are copied unchanged into the
    // vector for the WAV parser.
    const std::optional<std::string> bytes = context.ReadText();
    if (!bytes) {
        return {};
    }
    std::string error;
    auto clip =
        engine::AudioClip::FromWavBytes(name, std::vector<std::uint8_t>(bytes->begin(), bytes->end()), error);
    if (!clip) {
        context.Fail("not a readable WAV file: " + error);
        return {};
    }
    return engine::AssetObject::From(std::move(clip));
}

} // namespace framework
