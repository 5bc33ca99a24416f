/*
 * Turns a parsed JSON document into an animator graph, or into one error message that names the
 * offending field. FromJson goes through parameters, clips and layers in turn, with helper
 * functions that each fill one struct from one JSON object. They share a single Reader, whose
 * error string doubles as the failure flag: once it holds text, FromJson reads no further items.
 * When the graph has been read without error, CheckReferences looks up the names that link states,
 * clips and parameters, using the linear searches near the end.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// Reads optional fields with type checks, collecting the first error with its JSON path.
class Reader {
public:
    // Keeps a reference to the caller's string, which must outlive the reader and be empty at the
    // start, because text already in it counts as a failure.
    explicit Reader(std::string& error) : m_error(error) {}

    bool Failed() const { return !m_error.empty(); }

    // Keeps the first message and drops later ones, so callers may carry on after a failure
    // without hiding its cause. A message looks like "parameters[2].type: unknown parameter type
    // 'Vector'".
    void Fail(const std::string& path, const std::string& what) {
        if (m_error.empty()) {
            m_error = path + ": " + what;
        }
    }

    // Leaves out untouched when the key is missing, null or of the wrong type, so the default
    // already in the struct stands. Of these, just the wrong type is an error. The value passed in
    // must be a JSON object, which callers establish with RequireObject.
    template <typename T>
    void Optional(const Json& object, const char* key, const std::string& path, T& out) {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) {
                return Fail(path + "." + key, "expected a string");
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) {
                return Fail(path + "." + key, "expected true or false");
            }
        } else {
            // JSON numbers pass whichever numeric type T is, so 2.7 read into an int is converted
            // and becomes 2.
            if (!it->is_number()) {
                return Fail(path + "." + key, "expected a number");
            }
        }
        out = it->get<T>();
    }

    // Returns null both for an absent list and for a value of the wrong type, but records an error
    // just for the second, so callers can skip the list either way. The pointer refers into the
    // given object and lasts no longer than it does.
    const Json* Array(const Json& object, const char* key, const std::string& path) {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(path + "." + key, "expected a list");
            return nullptr;
        }
        return &*it;
    }

    bool RequireObject(const Json& value, const std::string& path) {
        if (!value.is_object()) {
            Fail(path, "expected an object");
            return false;
        }
        return true;
    }

private:
    std::string& m_error;
};

// Compares the exact text, case included, so "float" does not match "Float". Without a match it
// returns false and leaves out as it was; the caller words the error, since it knows the path.
template <typename Enum, std::size_t N>
bool ParseEnum(const std::string& text, const std::array<std::pair<const char*, Enum>, N>& names, Enum& out) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// ReadParameter accepts just these spellings. A new parameter type needs a row here, and a larger
// array size, before JSON can name it.
constexpr std::array<std::pair<const char*, AnimatorParameterType>, 4> kParameterTypes{{
    {"Float", AnimatorParameterType::Float},
    {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool},
    {"Trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<std::pair<const char*, AnimatorConditionMode>, 6> kConditionModes{{
    {"If", AnimatorConditionMode::If},
    {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater},
    {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},
    {"NotEqual", AnimatorConditionMode::NotEqual},
}};

// The type is settled before the default, because it decides which default field the "default" key
// fills and what kind of JSON value it must be.
void ReadParameter(Reader& reader, const Json& json, const std::string& path, AnimatorParameter& out) {
    if (!reader.RequireObject(json, path)) {
        return;
    }
    reader.Optional(json, "name", path, out.name);
    // A parameter that gives no type is a trigger. If the key holds something other than a string,
    // this fallback still parses, and the error recorded by Optional stands.
    std::string type = "Trigger";
    reader.Optional(json, "type", path, type);
    if (!ParseEnum(type, kParameterTypes, out.type)) {
        return reader.Fail(path + ".type", "unknown parameter type '" + type + "'");
    }
    switch (out.type) {
    case AnimatorParameterType::Float:
        reader.Optional(json, "default", path, out.defaultFloat);
        break;
    case AnimatorParameterType::Int:
        reader.Optional(json, "default", path, out.defaultInt);
        break;
    case AnimatorParameterType::Bool:
        reader.Optional(json, "default", path, out.defaultBool);
        break;
    // A "default" given for a trigger is ignored, so triggers start unset.
    case AnimatorParameterType::Trigger:
        break;
    }
    // Refusing empty names here also means that a condition which leaves out its parameter cannot
    // pass CheckReferences.
    if (out.name.empty()) {
        reader.Fail(path + ".name", "a parameter needs a name");
    }
}

// Reads one edge without checking that its destination exists, because that state may come later
// in the document.
void ReadTransition(Reader& reader, const Json& json, const std::string& path, AnimatorTransition& out) {
    if (!reader.RequireObject(json, path)) {
        return;
    }
    reader.Optional(json, "to", path, out.destination);
    reader.Optional(json, "duration", path, out.duration);
    // The presence of the key switches the exit time on, so an exit time of 0 differs from leaving
    // it out. A null counts as left out, as it does in Optional.
    if (json.contains("exitTime") && !json["exitTime"].is_null()) {
        out.hasExitTime = true;
        reader.Optional(json, "exitTime", path, out.exitTime);
    }
    if (const Json* conditions = reader.Array(json, "conditions", path)) {
        for (std::size_t i = 0; i < conditions->size() && !reader.Failed(); ++i) {
            const std::string conditionPath = path + ".conditions[" + std::to_string(i) + "]";
            const Json& item = (*conditions)[i];
            if (!reader.RequireObject(item, conditionPath)) {
                return;
            }
            AnimatorCondition condition;
            // A condition without a mode tests If, which suits a trigger or a bool.
            std::string mode = "If";
            reader.Optional(item, "mode", conditionPath, mode);
            if (!ParseEnum(mode, kConditionModes, condition.mode)) {
                return reader.Fail(conditionPath + ".mode", "unknown condition mode '" + mode + "'");
            }
            reader.Optional(item, "parameter", conditionPath, condition.parameter);
            reader.Optional(item, "threshold", conditionPath, condition.threshold);
            out.conditions.push_back(std::move(condition));
        }
    }
}

// Serves both a state's "transitions" and a layer's "anyState" list; the key also goes into the
// error path, as in layers[0].anyState[1]. An item that failed is still appended, which has no
// effect because FromJson then discards the whole graph.
void ReadTransitions(Reader& reader, const Json& json, const char* key, const std::string& path,
                     std::vector<AnimatorTransition>& out) {
    if (const Json* list = reader.Array(json, key, path)) {
        for (std::size_t i = 0; i < list->size() && !reader.Failed(); ++i) {
            AnimatorTransition transition;
            ReadTransition(reader, (*list)[i], path + "." + key + "[" + std::to_string(i) + "]", transition);
            out.push_back(std::move(transition));
        }
    }
}

void ReadState(Reader& reader, const Json& json, const std::string& path, AnimatorStateDefinition& out) {
    if (!reader.RequireObject(json, path)) {
        return;
    }
    reader.Optional(json, "name", path, out.name);
    reader.Optional(json, "clip", path, out.clip);
    reader.Optional(json, "speed", path, out.speed);
    if (const Json* behaviours = reader.Array(json, "behaviours", path)) {
        // Names are kept as plain text here. Whether a type of that name exists is settled when
        // AnimatorStateMachine creates the behaviours.
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            if (!(*behaviours)[i].is_string()) {
                return reader.Fail(path + ".behaviours[" + std::to_string(i) + "]", "expected a type name");
            }
            out.behaviours.push_back((*behaviours)[i].get<std::string>());
        }
    }
    ReadTransitions(reader, json, "transitions", path, out.transitions);
}

// Events and keys are passed on in document order; nothing here sorts them or compares event times
// with the clip's length.
void ReadClip(Reader& reader, const Json& json, const std::string& path, AnimationClip& out) {
    if (!reader.RequireObject(json, path)) {
        return;
    }
    reader.Optional(json, "name", path, out.name);
    reader.Optional(json, "length", path, out.length);
    reader.Optional(json, "loop", path, out.loop);
    if (const Json* events = reader.Array(json, "events", path)) {
        for (std::size_t i = 0; i < events->size() && !reader.Failed(); ++i) {
            const std::string eventPath = path + ".events[" + std::to_string(i) + "]";
            const Json& item = (*events)[i];
            if (!reader.RequireObject(item, eventPath)) {
                return;
            }
            AnimationEvent event;
            reader.Optional(item, "time", eventPath, event.time);
            reader.Optional(item, "function", eventPath, event.functionName);
            reader.Optional(item, "string", eventPath, event.stringParameter);
            reader.Optional(item, "float", eventPath, event.floatParameter);
            reader.Optional(item, "int", eventPath, event.intParameter);
            out.events.push_back(std::move(event));
        }
    }
    if (const Json* curves = reader.Array(json, "curves", path)) {
        for (std::size_t i = 0; i < curves->size() && !reader.Failed(); ++i) {
            const std::string curvePath = path + ".curves[" + std::to_string(i) + "]";
            const Json& item = (*curves)[i];
            if (!reader.RequireObject(item, curvePath)) {
                return;
            }
            AnimationCurveBinding binding;
            reader.Optional(item, "path", curvePath, binding.path);
            reader.Optional(item, "property", curvePath, binding.property);
            std::vector<Keyframe> keys;
            if (const Json* keyList = reader.Array(item, "keys", curvePath)) {
                for (std::size_t k = 0; k < keyList->size(); ++k) {
                    const Json& key = (*keyList)[k];
                    // A key is an array of two to four numbers, and all of them are checked before
                    // get is called, because get throws on a wrong type. [0.5, 1] gives time 0.5
                    // and value 1 with both tangents 0; a third number alone sets the in tangent.
                    const bool valid =
                        key.is_array() && key.size() >= 2 && key.size() <= 4 &&
                        std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); });
                    if (!valid) {
                        return reader.Fail(curvePath + ".keys[" + std::to_string(k) + "]",
                                           "expected [time, value] or [time, value, inTangent, outTangent]");
                    }
                    keys.push_back({key[0].get<float>(), key[1].get<float>(),
                                    key.size() > 2 ? key[2].get<float>() : 0.0f,
                                    key.size() > 3 ? key[3].get<float>() : 0.0f});
                }
            }
            // A missing "path" is accepted and stays at its default, but a curve without a
            // property is refused.
            if (binding.property.empty()) {
                return reader.Fail(curvePath + ".property", "a curve needs the property it drives");
            }
            binding.curve = AnimationCurve(std::move(keys));
            out.curves.push_back(std::move(binding));
        }
    }
    // Zero is allowed; AnimatorStateMachine then treats the clip as 1 second long.
    if (out.length < 0.0f) {
        reader.Fail(path + ".length", "a clip cannot be shorter than 0");
    }
}

/// Checks that every state and parameter a layer names exists.
void CheckReferences(Reader& reader, const AnimatorController& controller) {
    // Destinations are looked up in the given layer alone, since a transition cannot lead into
    // another layer, while parameters belong to the whole controller. The loop runs on after a
    // problem, and Fail keeps the first one.
    auto checkTransitions = [&](const AnimatorLayerDefinition& layer,
                                const std::vector<AnimatorTransition>& list, const std::string& path) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (layer.FindState(list[i].destination) == nullptr) {
                reader.Fail(at + ".to", "no state named '" + list[i].destination + "'");
            }
            for (const AnimatorCondition& condition : list[i].conditions) {
                if (controller.FindParameter(condition.parameter) == nullptr) {
                    reader.Fail(at + ".conditions", "no parameter named '" + condition.parameter + "'");
                }
            }
        }
    };
    for (std::size_t l = 0; l < controller.layers.size(); ++l) {
        const AnimatorLayerDefinition& layer = controller.layers[l];
        const std::string path = "layers[" + std::to_string(l) + "]";
        // A layer without states fails here too, because no name can match in an empty list.
        if (layer.FindState(layer.defaultState) == nullptr) {
            reader.Fail(path + ".default", "no state named '" + layer.defaultState + "'");
        }
        checkTransitions(layer, layer.anyStateTransitions, path + ".anyState");
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorStateDefinition& state = layer.states[s];
            const std::string statePath = path + ".states[" + std::to_string(s) + "]";
            // An empty clip name is legal, but a name that is given must exist.
            if (!state.clip.empty() && controller.FindClip(state.clip) == nullptr) {
                reader.Fail(statePath + ".clip", "no clip named '" + state.clip + "'");
            }
            checkTransitions(layer, state.transitions, statePath + ".transitions");
        }
    }
}

} // namespace

// With duplicate names the first state wins and the later ones cannot be reached by name. The
// pointer refers into states, so it is invalid once that vector reallocates.
const AnimatorStateDefinition* AnimatorLayerDefinition::FindState(const std::string& stateName) const {
    for (const AnimatorStateDefinition& state : states) {
        if (state.name == stateName) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == parameterName) {
            return &parameter;
        }
    }
    return nullptr;
}

// The first of two clips with the same name is the one used. AnimatorStateMachine stores the
// returned pointer for its whole life, so the clip list of a controller in use must not change.
const AnimationClip* AnimatorController::FindClip(const std::string& clipName) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) {
            return &clip;
        }
    }
    return nullptr;
}

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                               std::string& error) {
    // The reader takes a string with text in it as a failure, so a message left over from an
    // earlier call would make this one fail.
    error.clear();
    Reader reader(error);
    AnimatorController controller;
    if (!reader.RequireObject(json, "$")) {
        return std::nullopt;
    }
    reader.Optional(json, "name", "$", controller.name);
    // Item paths leave out the root, so an item error starts with parameters[0], while a wrong
    // type for the list itself is reported as $.parameters.
    if (const Json* parameters = reader.Array(json, "parameters", "$")) {
        for (std::size_t i = 0; i < parameters->size() && !reader.Failed(); ++i) {
            AnimatorParameter parameter;
            ReadParameter(reader, (*parameters)[i], "parameters[" + std::to_string(i) + "]", parameter);
            controller.parameters.push_back(std::move(parameter));
        }
    }
    if (const Json* clips = reader.Array(json, "clips", "$")) {
        for (std::size_t i = 0; i < clips->size() && !reader.Failed(); ++i) {
            AnimationClip clip;
            ReadClip(reader, (*clips)[i], "clips[" + std::to_string(i) + "]", clip);
            controller.clips.push_back(std::move(clip));
        }
    }
    if (const Json* layers = reader.Array(json, "layers", "$")) {
        for (std::size_t l = 0; l < layers->size() && !reader.Failed(); ++l) {
            const std::string path = "layers[" + std::to_string(l) + "]";
            const Json& item = (*layers)[l];
            if (!reader.RequireObject(item, path)) {
                // RequireObject has recorded the error, so leaving the loop is enough: the
                // reference check is skipped and nothing is returned.
                break;
            }
            AnimatorLayerDefinition layer;
            reader.Optional(item, "name", path, layer.name);
            reader.Optional(item, "default", path, layer.defaultState);
            if (const Json* states = reader.Array(item, "states", path)) {
                for (std::size_t s = 0; s < states->size() && !reader.Failed(); ++s) {
                    AnimatorStateDefinition state;
                    ReadState(reader, (*states)[s], path + ".states[" + std::to_string(s) + "]", state);
                    layer.states.push_back(std::move(state));
                }
            }
            ReadTransitions(reader, item, "anyState", path, layer.anyStateTransitions);
            // Must come after the states are read. A layer that lists Idle and Run and gives no
            // default starts in Idle.
            if (layer.defaultState.empty() && !layer.states.empty()) {
                layer.defaultState = layer.states.front().name;
            }
            controller.layers.push_back(std::move(layer));
        }
    }
    // Names are checked once the graph is complete, since a transition may point to a state listed
    // after its own.
    if (!reader.Failed()) {
        CheckReferences(reader, controller);
    }
    if (reader.Failed()) {
        return std::nullopt;
    }
    return controller;
}

} // namespace engine
