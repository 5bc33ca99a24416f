#pragma once

#include <string>

namespace engine {

class AnimatorStateMachine;

/// What a state hook is told about the state it runs in.
struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    /// Seconds into the state divided by the clip length (grows past 1 when not looping).
    float normalizedTime = 0.0f;
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(const std::string& stateName) const { return name == stateName; }
};

/// Logic attached to a state of an animator graph, created by type name for each
/// animator that runs the graph. Hooks: entered, updated every evaluation while
/// the state runs, exited. On a transition the previous state's exit is reported
/// before the next state's entry.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(AnimatorStateMachine& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layer*/) {}
    virtual void OnStateUpdate(AnimatorStateMachine& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layer*/) {}
    virtual void OnStateExit(AnimatorStateMachine& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int /*layer*/) {}
};

} // namespace engine
