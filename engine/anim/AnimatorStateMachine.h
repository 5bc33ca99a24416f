#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

/// The animator's hash of a state or parameter name (32-bit FNV-1a), stable across runs.
int AnimatorStringToHash(const std::string& name);

/// A layer's cross-fade: the state being left, still playing, and how far the fade has come.
struct AnimatorCrossFade {
    /// Counts the fades the layer has started, so a reader can tell a new one began.
    int serial = 0;
    bool active = false;
    /// The clip of the state being left (null for a state without one) and its seconds in that state.
    const AnimationClip* fromClip = nullptr;
    float fromTime = 0.0f;
    /// Share of the state entered: 0 when the fade starts, 1 when it ends.
    float weight = 1.0f;
};

/// Runs one animator graph: parameters, the current state of each layer, transitions,
/// state behaviours and clip events. Advanced explicitly by Update(dt); an update by
/// zero time still takes transitions and runs the hooks.
class AnimatorStateMachine {
public:
    using EventSink = std::function<void(const AnimationEvent&)>;

    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);
    AnimatorStateMachine(const AnimatorStateMachine&) = delete;
    AnimatorStateMachine& operator=(const AnimatorStateMachine&) = delete;

    const AnimatorController& Controller() const { return *m_controller; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// The same by the parameter's hash (AnimatorStringToHash); an unknown hash is logged and ignored.
    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    void SetBool(int hash, bool value);
    bool GetBool(int hash) const;
    void SetInteger(int hash, int value);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    /// True while a trigger is set and not yet consumed by a transition.
    bool IsTriggerSet(const std::string& name) const;

    /// Playback speed; 0 freezes state time, yet transitions without exit time still fire.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// Enters each layer's default state on the first update; later updates advance time,
    /// take at most one transition per layer and run the update hooks.
    void Update(float deltaTime);
    /// Jumps to a state at once (exit and entry hooks run), at the given normalized time.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Back to the default states and parameter defaults, without hooks; the next update enters again.
    void Rebind();

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorCrossFade GetCrossFade(int layer) const;
    bool HasStarted() const { return m_started; }

    /// Where clip events go (the animator component sends them to its object's components).
    void SetEventSink(EventSink sink) { m_eventSink = std::move(sink); }

    /// Every behaviour created for the graph, in layer and state order.
    std::vector<StateMachineBehaviour*> Behaviours() const;
    template <typename T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* behaviour : Behaviours()) {
            if (auto* typed = dynamic_cast<T*>(behaviour)) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    struct Parameter {
        AnimatorParameterType type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    struct StateRuntime {
        const AnimatorStateDefinition* definition = nullptr;
        const AnimationClip* clip = nullptr;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
        float lastEventTime = -1.0f;
    };

    struct LayerRuntime {
        const AnimatorLayerDefinition* definition = nullptr;
        std::vector<StateRuntime> states;
        int current = -1;
        float time = 0.0f;
        float transitionLeft = 0.0f;
        /// The state a fade leaves, its time, the fade's length and count.
        int previous = -1;
        float previousTime = 0.0f;
        float transitionDuration = 0.0f;
        int transitionSerial = 0;
    };

    Parameter* FindParameter(const std::string& name, AnimatorParameterType type, const char* operation);
    const Parameter* FindParameter(const std::string& name, AnimatorParameterType type,
                                   const char* operation) const;
    void ResetParameters();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    const AnimatorTransition* PickTransition(const LayerRuntime& layer) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void SwitchState(int layerIndex, int stateIndex, float normalizedTime);
    void FireEvents(StateRuntime& state, float toTime);
    void EnterDefaults();
    AnimatorStateInfo MakeInfo(const LayerRuntime& layer) const;
    int IndexOf(const LayerRuntime& layer, const std::string& stateName) const;
    /// The parameter's name for a hash, or null (logged) when no parameter has it.
    const std::string* NameOf(int hash, const char* operation) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::unordered_map<std::string, Parameter> m_parameters;
    std::unordered_map<int, std::string> m_hashNames;
    std::vector<LayerRuntime> m_layers;
    EventSink m_eventSink;
    float m_speed = 1.0f;
    bool m_started = false;
};

} // namespace engine
