#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// Kind of an animator parameter.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A parameter the graph's conditions read, with its starting value.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// How a condition compares its parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test a transition needs to pass; triggers and bools use If/IfNot.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

/// An edge of the graph. With an exit time it waits until the source state's
/// normalized time reaches it; with conditions, until all of them hold.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Seconds the cross-fade lasts; the animator reports itself in transition meanwhile.
    float duration = 0.0f;
};

/// A node of the graph: a clip played at a speed, and the behaviours attached to it.
struct AnimatorStateDefinition {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    /// Type names of the state behaviours, created through the type registry.
    std::vector<std::string> behaviours;
    std::vector<AnimatorTransition> transitions;
};

/// One layer of states with its entry state and the transitions allowed from any state.
struct AnimatorLayerDefinition {
    std::string name = "Base Layer";
    std::string defaultState;
    std::vector<AnimatorStateDefinition> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    const AnimatorStateDefinition* FindState(const std::string& stateName) const;
};

/// A designer's animator graph: parameters, layers and the clips its states play.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDefinition> layers;
    std::vector<AnimationClip> clips;

    const AnimatorParameter* FindParameter(const std::string& parameterName) const;
    const AnimationClip* FindClip(const std::string& clipName) const;

    /// Reads a graph from its JSON form. On failure returns nothing and sets the
    /// error to a message naming the field (the caller adds the file).
    static std::optional<AnimatorController> FromJson(const nlohmann::json& json, std::string& error);
};

} // namespace engine
