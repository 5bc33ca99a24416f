#pragma once

#include "engine/json/JsonMembers.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// What a read of a JSON text came to; on failure the target was left as it was.
struct JsonReadResult {
    bool ok = false;
    /// Why the text could not be read (parse position and reason), empty on success.
    std::string error;
    /// Values of a readable text that did not fit their members and were left out (each one logged).
    std::size_t rejected = 0;

    explicit operator bool() const { return ok; }
};

/// A parsed JSON text whose root is an object.
struct JsonParseResult {
    bool ok = false;
    JsonNode root;
    std::string error;
};

/// The saved-data format: an object written as indented JSON by its declared members, read back by
/// name. A text that is not a JSON object fails the read and changes nothing; inside a readable text,
/// a value that does not fit its member (wrong kind, unknown "$type") is logged and that member keeps
/// its default, so one odd value does not cost the player the rest of the save.
class SavedJson {
public:
    template <JsonDescribed T>
    static std::string Write(const T& object) {
        JsonTextWriter writer;
        WriteJsonObject(object, writer);
        return writer.TakeText();
    }

    /// Applies the text to the target (usually a fresh object). The place names the text in messages.
    template <JsonDescribed T>
    static JsonReadResult Read(std::string_view text, T& target, std::string_view place) {
        JsonParseResult parsed = ParseObject(text);
        if (!parsed.ok) {
            return {false, std::move(parsed.error)};
        }
        JsonReadContext context{std::string(place)};
        ReadJsonObject(target, parsed.root, context);
        return {true, {}, context.Rejected()};
    }

    /// A new T made with its parameterless constructor and filled from the text; null when the text
    /// cannot be read (the error goes to the optional out-parameter, the count of values left out of a
    /// readable text to the other).
    template <JsonDescribed T>
    static std::shared_ptr<T> ReadNew(std::string_view text, std::string_view place,
                                      std::string* error = nullptr, std::size_t* rejected = nullptr) {
        JsonParseResult parsed = ParseObject(text);
        if (!parsed.ok) {
            if (error != nullptr) {
                *error = std::move(parsed.error);
            }
            return nullptr;
        }
        auto object = std::make_shared<T>();
        JsonReadContext context{std::string(place)};
        ReadJsonObject(*object, parsed.root, context);
        if (rejected != nullptr) {
            *rejected = context.Rejected();
        }
        return object;
    }

    /// Parses a text whose root must be an object; never throws.
    static JsonParseResult ParseObject(std::string_view text);
};

} // namespace engine
