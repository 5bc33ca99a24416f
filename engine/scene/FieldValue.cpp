/*
 * Turns JSON into the engine's colours, curves and gradients, and pulls number lists, reference
 * ids and asset keys out of their file forms. Gradients and curves go through a plain struct
 * first: the field registry fills it by the names registered below, and the reader then hands its
 * parts to the engine type. Curve keys are the exception, as they are positional arrays that
 * ReadKeys unpacks through ReadNumbers. Readers answer false when the input does not fit, and
 * write their result only after the checks have passed.
 */
#include "engine/scene/FieldValue.h"

#include "engine/json/JsonText.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

/// The file forms of a gradient's parts.
struct GradientFields {
    // ReadGradientValue passes on whatever stands here after ReadRecord, so these initial values
    // decide what a field that was not written becomes.
    GradientMode mode = GradientMode::Blend;
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
};

/// The object form of a curve.
struct CurveFields {
    // Kept as raw JSON because a key is a bare array of numbers, not a record with named fields.
    // The empty array lets ReadKeys succeed with no keys.
    nlohmann::json keys = nlohmann::json::array();
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;
};

const EnumRegistration<GradientMode> gradientModes({{"Blend", GradientMode::Blend},
                                                    {"Fixed", GradientMode::Fixed}});
const EnumRegistration<CurveWrapMode> wrapModes({{"Clamp", CurveWrapMode::Clamp},
                                                 {"Loop", CurveWrapMode::Loop},
                                                 {"PingPong", CurveWrapMode::PingPong}});
const auto colorKeyFields = FieldRegistration<GradientColorKey>("GradientColorKey")
                                .Field("color", &GradientColorKey::color)
                                .Field("time", &GradientColorKey::time);
const auto alphaKeyFields = FieldRegistration<GradientAlphaKey>("GradientAlphaKey")
                                .Field("alpha", &GradientAlphaKey::alpha)
                                .Field("time", &GradientAlphaKey::time);
const auto gradientFields = FieldRegistration<GradientFields>("Gradient")
                                .Field("mode", &GradientFields::mode)
                                .Field("colorKeys", &GradientFields::colorKeys)
                                .Field("alphaKeys", &GradientFields::alphaKeys);

// "keys" is not registered here: ReadCurveValue takes it out of the object before the registry
// sees the rest.
const auto curveFields = FieldRegistration<CurveFields>("AnimationCurve")
                             .Field("preWrapMode", &CurveFields::preWrapMode)
                             .Field("postWrapMode", &CurveFields::postWrapMode);

// Appends to keys and carries on after a bad one, so later keys are still checked. On false the
// vector may hold the good keys only, and the caller must drop it.
bool ReadKeys(const nlohmann::json& json, std::vector<Keyframe>& keys, FieldReadContext& context) {
    if (!json.is_array()) {
        return context.Fail("the keys must be an array, not " + JsonExcerpt(json));
    }
    bool read = true;
    for (std::size_t index = 0; index < json.size(); ++index) {
        FieldScope scope(context, std::to_string(index));
        std::vector<float> numbers;
        if (!ReadNumbers(json[index], 2, 4, numbers, context)) {
            read = false;
            continue;
        }
        // Tangents left out become zero: [0.5, 2] turns into {0.5, 2, 0, 0}, and [0.5, 2, 1] into
        // {0.5, 2, 1, 0}.
        numbers.resize(4, 0.0f);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return read;
}

} // namespace

// Both bounds are inclusive. Size and element types are checked before out is cleared, so a failed
// call leaves its old contents in place, while a successful one replaces them.
bool ReadNumbers(const nlohmann::json& json, std::size_t minCount, std::size_t maxCount,
                 std::vector<float>& out, FieldReadContext& context) {
    const auto isNumber = [](const nlohmann::json& item) { return item.is_number(); };
    if (!json.is_array() || json.size() < minCount || json.size() > maxCount ||
        !std::all_of(json.begin(), json.end(), isNumber)) {
        const std::string count = minCount == maxCount
                                      ? std::to_string(minCount)
                                      : std::to_string(minCount) + " to " + std::to_string(maxCount);
        return context.Fail("must be an array of " + count + " numbers, not " + JsonExcerpt(json));
    }
    out.clear();
    for (const auto& item : json) {
        out.push_back(item.get<float>());
    }
    return true;
}

bool ReadColorValue(const nlohmann::json& json, Color& value, FieldReadContext& context) {
    if (json.is_string()) {
        const std::optional<Color> parsed = Color::FromHex(json.get<std::string>());
        if (!parsed) {
            return context.Fail("must be \"#RRGGBB\" or \"#RRGGBBAA\", not " + JsonExcerpt(json));
        }
        value = *parsed;
        return true;
    }
    std::vector<float> channels;
    if (!ReadNumbers(json, 3, 4, channels, context)) {
        return false;
    }
    // Three channels mean an opaque colour: [1, 0.5, 0] gets alpha 1. The channel values are
    // passed on without a range check here.
    value = Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
    return true;
}

bool ReadCurveValue(const nlohmann::json& json, AnimationCurve& value, FieldReadContext& context) {
    CurveFields fields;
    if (json.is_array()) {
        fields.keys = json;
    } else if (json.is_object()) {
        // A copy, because "keys" has to be erased before the remaining members go to ReadRecord.
        // Its value is copied into fields.keys before the erase; an object without "keys" gives a
        // curve with no keys.
        nlohmann::json modes = json;
        fields.keys = modes.contains("keys") ? modes["keys"] : nlohmann::json::array();
        modes.erase("keys");
        if (!FieldRegistry::Instance().ReadRecord(typeid(CurveFields), &fields, modes, context)) {
            return false;
        }
    } else {
        return context.Fail("a curve is an array of keys or an object with \"keys\", not " +
                            JsonExcerpt(json));
    }
    std::vector<Keyframe> keys;
    if (!ReadKeys(fields.keys, keys, context)) {
        return false;
    }
    // The new curve must be assigned before the wrap modes are set, since the assignment replaces
    // the whole value and would discard modes set earlier.
    value = AnimationCurve(std::move(keys));
    value.SetPreWrapMode(fields.preWrapMode);
    value.SetPostWrapMode(fields.postWrapMode);
    return true;
}

bool ReadGradientValue(const nlohmann::json& json, Gradient& value, FieldReadContext& context) {
    GradientFields fields;
    if (!FieldRegistry::Instance().ReadRecord(typeid(GradientFields), &fields, json, context)) {
        return false;
    }
    value.SetMode(fields.mode);
    value.SetKeys(std::move(fields.colorKeys), std::move(fields.alphaKeys));
    return true;
}

// The object must have "$ref" as its sole member, so {"$ref": "door", "x": 1} is refused, as is an
// empty id. Null is refused too: ReadHandle deals with it before calling here.
bool ReadReferenceId(const nlohmann::json& json, std::string& id, FieldReadContext& context) {
    const auto it = json.is_object() && json.size() == 1 ? json.find("$ref") : json.end();
    if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
        return context.Fail("a reference is {\"$ref\": \"local id\"} or null, not " + JsonExcerpt(json));
    }
    id = it->get<std::string>();
    return true;
}

// "ui/icon" and {"$asset": "ui/icon"} give the same key. An empty string gets through, as this
// checks only the shape; ReadFieldValue passes the key to CheckAssetKey afterwards.
bool ReadAssetKey(const nlohmann::json& json, std::string& key, FieldReadContext& context) {
    if (json.is_string()) {
        key = json.get<std::string>();
        return true;
    }
    const auto it = json.is_object() && json.size() == 1 ? json.find("$asset") : json.end();
    if (it == json.end() || !it->is_string()) {
        return context.Fail("an asset reference is {\"$asset\": \"address or id\"}, a key or null, not " +
                            JsonExcerpt(json));
    }
    key = it->get<std::string>();
    return true;
}

} // namespace engine
