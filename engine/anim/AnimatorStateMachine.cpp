/*
 * Plays an animator graph: it holds the parameter values, tracks each layer's current state and
 * moves between states as conditions and exit times allow. The constructor builds runtime layers
 * that mirror the controller's lists, and the first Update enters the default states. Each later
 * Update advances time, fires clip events, takes at most one transition per layer and runs the
 * state's update hooks. Layers share the parameters and update in order, so a trigger consumed by
 * one layer is gone for the next. Update, Play and EnterDefaults all change state through
 * SwitchState.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// CreateBehaviour looks this base type up and dereferences the result, so it depends on this
// registration.
const auto kBehaviourType = TypeRegistration<StateMachineBehaviour>("StateMachineBehaviour");

/// Empty states advance one normalized unit per second.
constexpr float kEmptyStateLength = 1.0f;
/// Seconds of rounding below which a fade counts as ended.
constexpr float kTimeSlack = 1e-5f;
/// A long frame never replays more loops of a clip's events than this.
constexpr int kMaxEventLoopsPerUpdate = 16;

// Gives a length above zero even for a missing clip or one of length 0, because callers divide by
// it.
float ClipLength(const AnimationClip* clip) {
    return clip != nullptr && clip->length > 0.0f ? clip->length : kEmptyStateLength;
}

// The type is checked against the base before anything is created, since names come from the graph
// and may be unknown or belong to an unrelated type. Each failure is logged with its place in the
// graph and yields null.
std::shared_ptr<StateMachineBehaviour> CreateBehaviour(const std::string& typeName,
                                                       const std::string& where) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* type = registry.Find(typeName);
    const TypeInfo* base = registry.Find<StateMachineBehaviour>();
    if (type == nullptr || !type->IsA(*base)) {
        Log::Error("Animator: " + where + ": '" + typeName + "' is not a known state behaviour type");
        return nullptr;
    }
    auto instance = type->Upcast(type->Create(), *base);
    if (!instance) {
        Log::Error("Animator: " + where + ": cannot create state behaviour '" + typeName + "'");
        return nullptr;
    }
    // Relies on Upcast having converted the instance to *base; the cast itself checks nothing.
    return std::static_pointer_cast<StateMachineBehaviour>(instance);
}

} // namespace

// This is 32-bit FNV-1a over the bytes of the name. Unsigned arithmetic wraps by definition, and
// reading unsigned char keeps non-ASCII bytes from being sign-extended. The result may be
// negative: "a" hashes to 3826002220, which is returned as -468965076.
int AnimatorStringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return static_cast<int>(hash);
}

// The controller must not be null. Layers and states hold raw pointers into it, which stay valid
// because m_controller shares its ownership. Runtime lists keep the order of the definitions, so
// an index means the same in both. No state is entered and no hook is called yet.
AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : m_controller(std::move(controller)) {
    ResetParameters();
    for (const AnimatorLayerDefinition& layerDefinition : m_controller->layers) {
        LayerRuntime layer;
        layer.definition = &layerDefinition;
        for (const AnimatorStateDefinition& stateDefinition : layerDefinition.states) {
            StateRuntime state;
            state.definition = &stateDefinition;
            state.clip = m_controller->FindClip(stateDefinition.clip);
            for (const std::string& typeName : stateDefinition.behaviours) {
                // A behaviour that cannot be created is left out, and the state runs with the
                // rest.
                if (auto behaviour =
                        CreateBehaviour(typeName, m_controller->name + "/" + stateDefinition.name)) {
                    state.behaviours.push_back(std::move(behaviour));
                }
            }
            layer.states.push_back(std::move(state));
        }
        m_layers.push_back(std::move(layer));
    }
}

// Turns a hash back into a name, so the hash overloads go through the named ones and their type
// check. An unknown hash is logged and gives null; setters then do nothing and GetBool returns
// false.
const std::string* AnimatorStateMachine::NameOf(int hash, const char* operation) const {
    const auto it = m_hashNames.find(hash);
    if (it == m_hashNames.end()) {
        Log::Warning("Animator: " + std::string(operation) + ": '" + m_controller->name +
                     "' has no parameter of hash " + std::to_string(hash));
        return nullptr;
    }
    return &it->second;
}

void AnimatorStateMachine::SetTrigger(int hash) {
    if (const std::string* name = NameOf(hash, "SetTrigger")) {
        SetTrigger(*name);
    }
}

void AnimatorStateMachine::ResetTrigger(int hash) {
    if (const std::string* name = NameOf(hash, "ResetTrigger")) {
        ResetTrigger(*name);
    }
}

void AnimatorStateMachine::SetBool(int hash, bool value) {
    if (const std::string* name = NameOf(hash, "SetBool")) {
        SetBool(*name, value);
    }
}

bool AnimatorStateMachine::GetBool(int hash) const {
    const std::string* name = NameOf(hash, "GetBool");
    return name != nullptr && GetBool(*name);
}

void AnimatorStateMachine::SetInteger(int hash, int value) {
    if (const std::string* name = NameOf(hash, "SetInteger")) {
        SetInteger(*name, value);
    }
}

// Rebuilds both maps from the definitions. Since emplace keeps an existing entry, the first of two
// parameters with the same name wins, and when two names share a hash the later one can be reached
// by name only.
void AnimatorStateMachine::ResetParameters() {
    m_parameters.clear();
    m_hashNames.clear();
    for (const AnimatorParameter& definition : m_controller->parameters) {
        Parameter parameter{definition.type};
        parameter.floatValue = definition.defaultFloat;
        parameter.intValue = definition.defaultInt;
        parameter.boolValue = definition.defaultBool;
        m_parameters.emplace(definition.name, parameter);
        m_hashNames.emplace(AnimatorStringToHash(definition.name), definition.name);
    }
}

// Reuses the const overload, which as_const selects; without it this would call itself. Casting
// const away is valid because this object is not const here.
AnimatorStateMachine::Parameter* AnimatorStateMachine::FindParameter(const std::string& name,
                                                                     AnimatorParameterType type,
                                                                     const char* operation) {
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(name, type, operation));
}

// Treats a wrong type like a missing name and warns, so SetFloat on an Int parameter changes
// nothing and GetFloat on it returns 0.
const AnimatorStateMachine::Parameter* AnimatorStateMachine::FindParameter(const std::string& name,
                                                                           AnimatorParameterType type,
                                                                           const char* operation) const {
    const auto it = m_parameters.find(name);
    if (it == m_parameters.end() || it->second.type != type) {
        Log::Warning("Animator: " + std::string(operation) + ": '" + m_controller->name +
                     "' has no parameter '" + name + "' of that kind");
        return nullptr;
    }
    return &it->second;
}

// The trigger stays set across updates until a transition consumes it, ResetTrigger clears it or
// the parameters are reset.
void AnimatorStateMachine::SetTrigger(const std::string& name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger")) {
        p->boolValue = true;
    }
}

void AnimatorStateMachine::ResetTrigger(const std::string& name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) {
        p->boolValue = false;
    }
}

bool AnimatorStateMachine::IsTriggerSet(const std::string& name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return p != nullptr && p->boolValue;
}

void AnimatorStateMachine::SetInteger(const std::string& name, int value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Int, "SetInteger")) {
        p->intValue = value;
    }
}

int AnimatorStateMachine::GetInteger(const std::string& name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Int, "GetInteger");
    return p != nullptr ? p->intValue : 0;
}

void AnimatorStateMachine::SetBool(const std::string& name, bool value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Bool, "SetBool")) {
        p->boolValue = value;
    }
}

bool AnimatorStateMachine::GetBool(const std::string& name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Bool, "GetBool");
    return p != nullptr && p->boolValue;
}

void AnimatorStateMachine::SetFloat(const std::string& name, float value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Float, "SetFloat")) {
        p->floatValue = value;
    }
}

float AnimatorStateMachine::GetFloat(const std::string& name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Float, "GetFloat");
    return p != nullptr ? p->floatValue : 0.0f;
}

// Ignores the type and logs nothing, so a name found here can still be refused by a getter of
// another type.
bool AnimatorStateMachine::HasParameter(const std::string& name) const {
    return m_parameters.contains(name);
}

// An empty list holds. A parameter that does not exist fails its condition, even for IfNot.
bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto it = m_parameters.find(condition.parameter);
        if (it == m_parameters.end()) {
            return false;
        }
        const Parameter& p = it->second;
        // The numeric modes compare as float, which is exact for ints up to 16777216 in magnitude.
        // If and IfNot read boolValue instead, which the setters change just for bools and
        // triggers.
        const float value =
            p.type == AnimatorParameterType::Float ? p.floatValue : static_cast<float>(p.intValue);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = p.boolValue;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !p.boolValue;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Any-state transitions come before the state's own, and within each list the first that qualifies
// is taken. The layer must have a current state. Nothing changes here, triggers included; Update
// acts on the choice.
const AnimatorTransition* AnimatorStateMachine::PickTransition(const LayerRuntime& layer) const {
    const StateRuntime& current = layer.states[static_cast<std::size_t>(layer.current)];
    for (const AnimatorTransition& transition : layer.definition->anyStateTransitions) {
        // Without the name test, a condition that stays true would restart the destination on each
        // update. A state can still return to itself through its own transitions.
        if (transition.destination != current.definition->name && ConditionsHold(transition)) {
            return &transition;
        }
    }
    // The value is not wrapped for looping clips: 3 seconds into a 2-second clip gives 1.5. An
    // exit time of 0.75 is reached at 1.5 seconds and stays reached in later loops.
    const float normalized = layer.time / ClipLength(current.clip);
    for (const AnimatorTransition& transition : current.definition->transitions) {
        if (transition.hasExitTime && normalized < transition.exitTime) {
            continue;
        }
        if (!transition.hasExitTime && transition.conditions.empty()) {
            continue; // an edge with neither would fire every frame
        }
        if (ConditionsHold(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// Clears the triggers of the chosen transition alone, so a trigger tested by a transition that was
// not taken stays set.
void AnimatorStateMachine::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto it = m_parameters.find(condition.parameter);
        if (it != m_parameters.end() && it->second.type == AnimatorParameterType::Trigger) {
            it->second.boolValue = false;
        }
    }
}

// Returns the first match, as FindState does, or -1 when there is none.
int AnimatorStateMachine::IndexOf(const LayerRuntime& layer, const std::string& stateName) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].definition->name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The whole part of normalizedTime counts finished loops. The speed is the state's own and leaves
// out m_speed. A layer without a current state gives a default-constructed info.
AnimatorStateInfo AnimatorStateMachine::MakeInfo(const LayerRuntime& layer) const {
    AnimatorStateInfo info;
    if (layer.current < 0) {
        return info;
    }
    const StateRuntime& state = layer.states[static_cast<std::size_t>(layer.current)];
    info.name = state.definition->name;
    info.nameHash = AnimatorStringToHash(info.name);
    info.length = ClipLength(state.clip);
    info.normalizedTime = layer.time / info.length;
    info.speed = state.definition->speed;
    info.loop = state.clip != nullptr && state.clip->loop;
    return info;
}

// Exit hooks run while the old state is still current, and enter hooks once the new one is in
// place. The state index must be valid for the layer. The fade fields are left alone; Update and
// Play set them afterwards.
void AnimatorStateMachine::SwitchState(int layerIndex, int stateIndex, float normalizedTime) {
    LayerRuntime& layer = m_layers[static_cast<std::size_t>(layerIndex)];
    if (layer.current >= 0) {
        // Hooks may set parameters, so each works on a copy of the list it walks.
        const auto exiting = layer.states[static_cast<std::size_t>(layer.current)].behaviours;
        const AnimatorStateInfo info = MakeInfo(layer);
        for (const auto& behaviour : exiting) {
            behaviour->OnStateExit(*this, info, layerIndex);
        }
    }
    layer.current = stateIndex;
    StateRuntime& state = layer.states[static_cast<std::size_t>(stateIndex)];
    layer.time = normalizedTime * ClipLength(state.clip);
    // FireEvents skips events at lastEventTime itself, so a start at 0 uses -1 to let events at
    // time 0 fire. Entering a 2-second clip at 0.5 stores 1.0, and events up to and including 1.0
    // are passed over.
    state.lastEventTime = layer.time > 0.0f ? layer.time : -1.0f;
    const auto entering = state.behaviours;
    const AnimatorStateInfo info = MakeInfo(layer);
    for (const auto& behaviour : entering) {
        behaviour->OnStateEnter(*this, info, layerIndex);
    }
}

// Fires events later than lastEventTime and no later than toTime, so one that falls exactly
// between two updates fires once.
void AnimatorStateMachine::FireEvents(StateRuntime& state, float toTime) {
    // The time is recorded even when there is no sink, so a sink set later does not receive a
    // backlog.
    if (state.clip == nullptr || state.clip->events.empty() || !m_eventSink) {
        state.lastEventTime = toTime;
        return;
    }
    const float length = ClipLength(state.clip);
    float from = state.lastEventTime;
    // Stored before the sink is called, so if the sink causes this state to be entered again, the
    // value SwitchState sets is not overwritten.
    state.lastEventTime = toTime;
    if (!state.clip->loop) {
        for (const AnimationEvent& event : state.clip->events) {
            // Time runs on past the end of a clip that does not loop, so the last test is what
            // leaves out an event placed beyond the length.
            if (event.time > from && event.time <= toTime && event.time <= length) {
                m_eventSink(event);
            }
        }
        return;
    }
    // Looping: walk each pass of the clip between the two times.
    int loops = 0;
    // Starts at the pass that contains the last event time. With length 2, from 3.5 and toTime
    // 4.5, the passes start at 2 and 4, and an event at 0.25 fires once, at 4.25.
    float cycleStart = from < 0.0f ? 0.0f : std::floor(from / length) * length;
    // Passes beyond the cap are dropped and not postponed, since lastEventTime has already moved
    // to toTime.
    while (cycleStart <= toTime && loops++ < kMaxEventLoopsPerUpdate) {
        for (const AnimationEvent& event : state.clip->events) {
            const float at = cycleStart + event.time;
            if (at > from && at <= toTime) {
                m_eventSink(event);
            }
        }
        cycleStart += length;
    }
}

// A layer that Play put into a state before the first Update keeps it. A layer whose default state
// is not found stays without one, and Update skips it.
void AnimatorStateMachine::EnterDefaults() {
    for (std::size_t l = 0; l < m_layers.size(); ++l) {
        LayerRuntime& layer = m_layers[l];
        if (layer.current >= 0) {
            continue;
        }
        const int index = IndexOf(layer, layer.definition->defaultState);
        if (index >= 0) {
            SwitchState(static_cast<int>(l), index, 0.0f);
        }
    }
    m_started = true;
}

void AnimatorStateMachine::Update(float deltaTime) {
    // The update that enters the default states only enters them: what their entry
    // hooks set is evaluated by the next update, as for any other entry.
    const bool entering = !m_started;
    if (entering) {
        EnterDefaults();
    }
    for (std::size_t l = 0; l < m_layers.size(); ++l) {
        LayerRuntime& layer = m_layers[l];
        if (layer.current < 0) {
            continue;
        }
        StateRuntime* state = &layer.states[static_cast<std::size_t>(layer.current)];
        // The entering update leaves the time at its start, yet still fires events at time 0 and
        // runs the update hooks.
        if (!entering) {
            const float advance = deltaTime * m_speed;
            layer.time += advance * state->definition->speed;
            // The state being faded out keeps advancing at its own speed, which GetCrossFade
            // reports as fromTime.
            if (layer.previous >= 0) {
                layer.previousTime +=
                    advance * layer.states[static_cast<std::size_t>(layer.previous)].definition->speed;
            }
            // The fade follows the machine's speed and not the state's: with m_speed at 2, a fade
            // of 0.5 seconds takes 0.25.
            layer.transitionLeft = layer.transitionLeft - advance;
            // Frames that add up to the duration end it, whatever their rounding.
            if (layer.transitionLeft <= kTimeSlack) {
                layer.transitionLeft = 0.0f;
                layer.previous = -1;
            }
        }
        // Comes before the transition is picked, so events up to the moment of leaving still fire
        // for the old state.
        FireEvents(*state, layer.time);

        const AnimatorTransition* transition = entering ? nullptr : PickTransition(layer);
        if (transition != nullptr) {
            // Comes before SwitchState, so a trigger set by an exit or enter hook is not cleared
            // along with the one just used.
            ConsumeTriggers(*transition);
            // SwitchState overwrites both values, and the fade needs them.
            const int left = layer.current;
            const float leftTime = layer.time;
            // The destination must exist, because SwitchState uses the index as it is; FromJson
            // refuses graphs whose transitions name unknown states.
            SwitchState(static_cast<int>(l), IndexOf(layer, transition->destination), 0.0f);
            // A transition may be picked while a fade is running. It replaces that fade, and the
            // new one blends from the state just left.
            layer.transitionLeft = transition->duration;
            layer.transitionDuration = transition->duration;
            // A duration of 0 is a cut, so no previous state is kept.
            layer.previous = transition->duration > 0.0f ? left : -1;
            layer.previousTime = leftTime;
            // Counts cuts as well as fades, so two transitions in a row can be told apart.
            ++layer.transitionSerial;
            // The pointer still refers to the old state. The new one gets its events at time 0 and
            // its first update hook within this same update.
            state = &layer.states[static_cast<std::size_t>(layer.current)];
            FireEvents(*state, layer.time);
        }
        const auto running = state->behaviours;
        const AnimatorStateInfo info = MakeInfo(layer);
        for (const auto& behaviour : running) {
            behaviour->OnStateUpdate(*this, info, static_cast<int>(l));
        }
    }
}

// Enters the state at once, without a fade. Naming the current state restarts it and runs its exit
// and enter hooks. An unknown layer or state is logged and changes nothing.
void AnimatorStateMachine::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator: Play: '" + m_controller->name + "' has no layer " + std::to_string(layer));
        return;
    }
    const int index = IndexOf(m_layers[static_cast<std::size_t>(layer)], stateName);
    if (index < 0) {
        Log::Error("Animator: Play: '" + m_controller->name + "' has no state '" + stateName + "'");
        return;
    }
    SwitchState(layer, index, normalizedTime);
    // Ends a fade in progress, so the earlier state no longer blends into the one played.
    // transitionSerial is not raised.
    m_layers[static_cast<std::size_t>(layer)].transitionLeft = 0.0f;
    m_layers[static_cast<std::size_t>(layer)].previous = -1;
}

// Goes back to the situation before the first Update without calling exit hooks; the next Update
// enters the default states and calls their enter hooks. Behaviour instances are kept, along with
// whatever they hold.
void AnimatorStateMachine::Rebind() {
    ResetParameters();
    for (LayerRuntime& layer : m_layers) {
        layer.current = -1;
        layer.time = 0.0f;
        layer.transitionLeft = 0.0f;
        // previousTime and transitionDuration may keep old values, as they are read only while
        // previous is set.
        layer.previous = -1;
    }
    m_started = false;
}

AnimatorStateInfo AnimatorStateMachine::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    return MakeInfo(m_layers[static_cast<std::size_t>(layer)]);
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() &&
           m_layers[static_cast<std::size_t>(layer)].transitionLeft > 0.0f;
}

AnimatorCrossFade AnimatorStateMachine::GetCrossFade(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    const LayerRuntime& runtime = m_layers[static_cast<std::size_t>(layer)];
    AnimatorCrossFade fade;
    // Filled in even when no fade is active, so a cut can be noticed as well.
    fade.serial = runtime.transitionSerial;
    if (runtime.previous >= 0 && runtime.transitionLeft > 0.0f && runtime.transitionDuration > 0.0f) {
        fade.active = true;
        // Null when the state being left has no clip.
        fade.fromClip = runtime.states[static_cast<std::size_t>(runtime.previous)].clip;
        fade.fromTime = runtime.previousTime;
        // The share of the incoming state, which rises as the fade runs: with a duration of 0.5
        // and 0.2 left it is 1 - 0.4 = 0.6.
        fade.weight = 1.0f - runtime.transitionLeft / runtime.transitionDuration;
    }
    return fade;
}

// Lists the instances by layer, then state, then order of definition. The machine keeps ownership,
// so callers must not delete them or rely on them after it is gone.
std::vector<StateMachineBehaviour*> AnimatorStateMachine::Behaviours() const {
    std::vector<StateMachineBehaviour*> result;
    for (const LayerRuntime& layer : m_layers) {
        for (const StateRuntime& state : layer.states) {
            for (const auto& behaviour : state.behaviours) {
                result.push_back(behaviour.get());
            }
        }
    }
    return result;
}

} // namespace engine
