#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/time/Time.h"

namespace engine {

class Transform;

/// Components on an animator's object that set IK goals in the animator's IK pass.
class IAnimatorIkListener {
public:
    virtual ~IAnimatorIkListener() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

/// Which clock an animator follows.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Runs an animator graph on its object: the state machine, the clips' curves on the
/// object's transforms and component values, clip events as messages to the object's
/// components, and for humanoid bodies an IK pass with limb goals and a look-at.
/// A transition with a duration cross-fades: over it, each value the new state's clip drives moves
/// from the old state's value (its clip still playing, or where the value stood when the fade began)
/// to the new one; angles take the short way round.
/// Animators are evaluated by the AnimatorSystem after Update and before LateUpdate.
class Animator : public Behaviour {
public:
    using FloatSetter = std::function<void(Component&, float)>;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_controller.get(); }
    /// The graph asset the animator loads when it awakes, through the reference's database; it is used
    /// at once when already loaded, otherwise when the load completes.
    const AssetReference& ControllerReference() const { return m_controllerReference; }
    void SetControllerReference(AssetReference reference) { m_controllerReference = std::move(reference); }
    /// True from the start of the referenced controller's load until it has ended either way.
    bool IsControllerLoading() const { return m_controllerLoading; }
    /// The running graph, or null without a controller.
    AnimatorStateMachine* StateMachine() const { return m_machine.get(); }
    /// Raised each time a controller has made a new running graph, before it is first evaluated.
    Event<AnimatorStateMachine&> StateMachineCreated;

    /// A graph is bound and running: its parameters and states can be used.
    bool IsInitialized() const { return m_machine != nullptr; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// By the parameter's hash (AnimatorStringToHash); does nothing without a graph.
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
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    void Rebind();
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    float Speed() const;
    void SetSpeed(float speed);

    AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    /// When set, disabling keeps the current states and parameters; else they are reset.
    bool KeepStateOnDisable() const { return m_keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { m_keepStateOnDisable = keep; }

    /// Advances by the given seconds now, as a manual step (0 takes transitions only).
    void Update(float deltaTime);

    /// Humanoid: the transform of each bone kind, set from the body's template.
    void SetBone(HumanBodyBones bone, Transform* transform);
    /// Every bone kind not set yet takes the transform of its name ("LeftHand") below the animator's
    /// object, when there is one.
    void FindBonesByName();
    /// When set, the animator finds its bones by name as it awakes.
    bool BonesByName() const { return m_bonesByName; }
    void SetBonesByName(bool byName) { m_bonesByName = byName; }
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    bool IsHuman() const;

    /// IK goals, valid inside the IK pass; weights 0..1. Each pass starts with every goal on its limb's
    /// animated end (so a weight alone changes nothing) and the weights at 0.
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const;
    glm::quat GetIKRotation(AvatarIKGoal goal) const;
    void SetLookAtPosition(const glm::vec3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    /// The body's centre (the hips); setting it in the IK pass moves the body.
    glm::vec3 BodyPosition() const;
    void SetBodyPosition(const glm::vec3& position);
    glm::quat BodyRotation() const;
    void SetBodyRotation(const glm::quat& rotation);

    /// Makes "Type.property" curves drive a float value of a component type.
    static void RegisterFloatProperty(const std::string& typeName, const std::string& property,
                                      FloatSetter setter);

    /// One full evaluation by the system: graph, curves, IK. dt is chosen by the update mode.
    void Evaluate(float scaledDelta, float unscaledDelta);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Goal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAt {
        glm::vec3 position{0.0f};
        float weight = 0.0f;
        float body = 0.0f;
        float head = 1.0f;
        float clamp = 0.5f;
    };

    /// One layer's clip values while it plays or fades in, gathered before any is written.
    struct CurveValue {
        const AnimationCurveBinding* binding;
        Transform* target;
        float value;
    };

    void Advance(float deltaTime);
    void ApplyCurves();
    void GatherLayer(int layer, std::vector<CurveValue>& values);
    void WriteValues(const std::vector<CurveValue>& values);
    static void SetComponentValue(Transform& target, const std::string& property, float value);
    void RunIkPass();
    void SolveGoal(AvatarIKGoal goal);
    void ApplyLookAt();

    void LoadControllerReference();

    std::shared_ptr<const AnimatorController> m_controller;
    AssetReference m_controllerReference;
    bool m_controllerLoading = false;
    std::unique_ptr<AnimatorStateMachine> m_machine;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_keepStateOnDisable = false;
    bool m_bonesByName = false;
    std::array<Handle<Transform>, static_cast<std::size_t>(HumanBodyBones::Count)> m_bones;
    std::array<Goal, 4> m_goals;
    LookAt m_lookAt;
    bool m_inIkPass = false;
    /// Per layer: the fade last seen, and the values its clip's properties had when it began.
    std::vector<int> m_fadeSerials;
    std::vector<std::vector<float>> m_fadeStart;
    std::vector<CurveValue> m_values;
};

/// Evaluates every enabled animator once per frame, after Update and before the
/// components' LateUpdate.
class AnimatorSystem : public FrameSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void LateUpdate(const Time& time) override;
    /// The animators being evaluated, in the order they were enabled.
    const std::vector<Handle<Animator>>& Animators() const { return m_animators; }

private:
    std::vector<Handle<Animator>> m_animators;
};

} // namespace engine
