/*
 * Drives an object from an animator graph and keeps the list of animators that run per frame.
 * AnimatorSystem::LateUpdate calls Evaluate, which picks a clock and hands over to Advance: the
 * state machine steps, ApplyCurves samples and writes the clips layer by layer, and a body with
 * hips then gets an IK pass on top of that pose. The graph exists from SetController on; until
 * then the parameter and state calls do nothing or return defaults. IK goals are shared state,
 * seeded from the animated pose, changed by listeners, solved, then cleared in one pass.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "engine/anim/TwoBoneIk.h"
#include "engine/assets/AssetOperationHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Scalar.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

const auto kAnimatorType = TypeRegistration<Animator>("Animator").Base<Behaviour>();

/// One entry of a template's bone map.
struct BoneBinding {
    HumanBodyBones bone = HumanBodyBones::Hips;
    Handle<Transform> transform;
};

const EnumRegistration<AnimatorUpdateMode> kUpdateModes({{"Normal", AnimatorUpdateMode::Normal},
                                                         {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
const auto kBoneFields = FieldRegistration<BoneBinding>("BoneBinding")
                             .Field("bone", &BoneBinding::bone)
                             .Field("transform", &BoneBinding::transform);
// These setters just store values or fill bone slots. Loading the controller and searching bones
// by name wait for Awake, so the order in which the fields are applied doesn't matter to them.
const auto kAnimatorFields =
    FieldRegistration<Animator>()
        .Property<AssetReference>(
            "controller",
            [](Animator& animator, const AssetReference& v) { animator.SetControllerReference(v); })
        .Property<bool>("keepStateOnDisable",
                        [](Animator& animator, const bool& v) { animator.SetKeepStateOnDisable(v); })
        .Property<AnimatorUpdateMode>(
            "updateMode", [](Animator& animator, const AnimatorUpdateMode& v) { animator.SetUpdateMode(v); })
        .Property<std::vector<BoneBinding>>("bones",
                                            [](Animator& animator, const std::vector<BoneBinding>& bones) {
                                                // Entries are applied in list order, so the last one
                                                // wins when a bone is listed twice. Slots without an
                                                // entry keep what they held.
                                                for (const BoneBinding& binding : bones) {
                                                    animator.SetBone(binding.bone, binding.transform.Get());
                                                }
                                            })
        .Property<bool>("bonesByName", [](Animator& animator, const bool& v) { animator.SetBonesByName(v); });

// The registry of "Type.field" setters for component curves. As a function-local static it is
// built on first use, so registrations made during static initialisation work in whatever order
// the translation units start.
std::map<std::string, Animator::FloatSetter, std::less<>>& FloatProperties() {
    static std::map<std::string, Animator::FloatSetter, std::less<>> properties;
    return properties;
}

/// The bones of each limb goal: upper, lower, end.
constexpr std::array<std::array<HumanBodyBones, 3>, 4> kLimbs{{
    {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot},
    {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot},
    {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand},
    {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand},
}};

/// The first transform of the name below the node (depth first), or null.
Transform* FindDescendant(const Transform& node, std::string_view name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Transform* child = node.GetChild(i);
        if (child->Name() == name) {
            return child;
        }
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child beats a shallow one under the second. The starting node itself is not
        // tested.
        if (Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// Index 0..2 of an axis suffix (".x", ".y", ".z"), or -1.
int AxisOf(std::string_view property, std::string_view prefix) {
    // The length check runs first and keeps the index below in range. "localScale.y" has 12
    // characters against 10 for the prefix, so it passes and yields 'y' - 'x' = 1; "localScale.w"
    // passes here too but ends as -1.
    if (property.size() != prefix.size() + 2 || property.substr(0, prefix.size()) != prefix ||
        property[prefix.size()] != '.') {
        return -1;
    }
    const char axis = property.back();
    return axis >= 'x' && axis <= 'z' ? axis - 'x' : -1;
}

} // namespace

// Replaces the running graph, so states and parameters of the old one are gone. A null controller
// leaves the animator without a graph, and Advance then returns at once.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_machine.reset();
    if (!m_controller) {
        return;
    }
    m_machine = std::make_unique<AnimatorStateMachine>(m_controller);
    // The sink captures this, which is sound because the animator owns the machine that holds it.
    // It is set before StateMachineCreated is raised, so a listener that steps the new graph
    // already gets its clip events delivered.
    m_machine->SetEventSink([this](const AnimationEvent& event) {
        SendMessage(GetGameObject(), event.functionName, event.stringParameter, true);
    });
    StateMachineCreated.Invoke(*m_machine);
}

void Animator::SetTrigger(const std::string& name) {
    if (m_machine) {
        m_machine->SetTrigger(name);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (m_machine) {
        m_machine->ResetTrigger(name);
    }
}

void Animator::SetTrigger(int hash) {
    if (m_machine) {
        m_machine->SetTrigger(hash);
    }
}

void Animator::ResetTrigger(int hash) {
    if (m_machine) {
        m_machine->ResetTrigger(hash);
    }
}

void Animator::SetBool(int hash, bool value) {
    if (m_machine) {
        m_machine->SetBool(hash, value);
    }
}

bool Animator::GetBool(int hash) const {
    return m_machine && m_machine->GetBool(hash);
}

void Animator::SetInteger(int hash, int value) {
    if (m_machine) {
        m_machine->SetInteger(hash, value);
    }
}

void Animator::SetInteger(const std::string& name, int value) {
    if (m_machine) {
        m_machine->SetInteger(name, value);
    }
}

int Animator::GetInteger(const std::string& name) const {
    return m_machine ? m_machine->GetInteger(name) : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (m_machine) {
        m_machine->SetBool(name, value);
    }
}

bool Animator::GetBool(const std::string& name) const {
    return m_machine && m_machine->GetBool(name);
}

void Animator::SetFloat(const std::string& name, float value) {
    if (m_machine) {
        m_machine->SetFloat(name, value);
    }
}

float Animator::GetFloat(const std::string& name) const {
    return m_machine ? m_machine->GetFloat(name) : 0.0f;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (m_machine) {
        m_machine->Play(stateName, layer, normalizedTime);
    }
}

void Animator::Rebind() {
    if (m_machine) {
        m_machine->Rebind();
    }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    return m_machine ? m_machine->GetCurrentStateInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return m_machine && m_machine->IsInTransition(layer);
}

// Without a graph the speed reads as the neutral 1, not 0.
float Animator::Speed() const {
    return m_machine ? m_machine->Speed() : 1.0f;
}

void Animator::SetSpeed(float speed) {
    if (m_machine) {
        m_machine->SetSpeed(speed);
    }
}

void Animator::Update(float deltaTime) {
    Advance(deltaTime);
}

// The update mode matters on this path alone: a manual Update passes its delta on as given.
void Animator::Evaluate(float scaledDelta, float unscaledDelta) {
    Advance(m_updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

// The order matters: the graph settles states and fades first, the curves write the pose from
// them, and IK corrects that pose last. Curves written after IK would overwrite its result.
void Animator::Advance(float deltaTime) {
    if (!m_machine) {
        return;
    }
    m_machine->Update(deltaTime);
    ApplyCurves();
    if (IsHuman()) {
        RunIkPass();
    }
}

// Samples and writes one layer before the next is gathered. A later layer therefore overwrites an
// earlier one where both drive the same property, and a fade starting on it captures a pose that
// already holds the earlier layers' values.
void Animator::ApplyCurves() {
    const auto layers = static_cast<std::size_t>(m_machine->LayerCount());
    // A different layer count means the fade records no longer fit, so they start over. Serial 0
    // stands for "no fade seen yet".
    if (m_fadeSerials.size() != layers) {
        m_fadeSerials.assign(layers, 0);
        m_fadeStart.assign(layers, {});
    }
    for (int layer = 0; layer < m_machine->LayerCount(); ++layer) {
        // The buffer is a member so that its memory is reused from layer to layer and frame to
        // frame.
        m_values.clear();
        GatherLayer(layer, m_values);
        WriteValues(m_values);
    }
}

namespace {

enum class CurveKind { Position, Scale, Euler, Active, Component, None };

// The axis is 0..2 for position, scale and Euler curves and -1 for the rest, so it may index a
// vector only for those three kinds.
struct CurveTarget {
    CurveKind kind = CurveKind::None;
    int axis = -1;
};

// Anything not recognised as a transform axis or "active" counts as a component field. A misspelt
// name such as "localScale.w" thus ends in SetComponentValue, which ignores it unless a setter is
// registered under that name.
CurveTarget KindOf(const std::string& property) {
    if (const int axis = AxisOf(property, "localPosition"); axis >= 0) {
        return {CurveKind::Position, axis};
    }
    if (const int axis = AxisOf(property, "localScale"); axis >= 0) {
        return {CurveKind::Scale, axis};
    }
    if (const int axis = AxisOf(property, "localEulerAngles"); axis >= 0) {
        return {CurveKind::Euler, axis};
    }
    if (property == "active") {
        return {CurveKind::Active, -1};
    }
    return {CurveKind::Component, -1};
}

/// What a transform property is now; nothing for values only a setter reaches.
std::optional<float> ReadValue(const Transform& target, const CurveTarget& kind) {
    switch (kind.kind) {
    case CurveKind::Position:
        return target.LocalPosition()[kind.axis];
    case CurveKind::Scale:
        return target.LocalScale()[kind.axis];
    case CurveKind::Euler:
        return target.LocalEulerAngles()[kind.axis];
    default:
        return std::nullopt;
    }
}

// Matches on path and property together, since two clips may list the same value at different
// positions in their curves.
const AnimationCurveBinding* FindBinding(const AnimationClip& clip, const AnimationCurveBinding& like) {
    for (const AnimationCurveBinding& binding : clip.curves) {
        if (binding.path == like.path && binding.property == like.property) {
            return &binding;
        }
    }
    return nullptr;
}

// Angles add a weighted shortest difference: from 350 to 10 at weight 0.5 gives 350 + 20 * 0.5 =
// 360, not the 180 of a plain blend. An active flag can't be in between, so it switches to the new
// value at half weight.
float Blend(const CurveTarget& kind, float from, float to, float weight) {
    if (kind.kind == CurveKind::Euler) {
        return from + DeltaAngle(from, to) * weight;
    }
    if (kind.kind == CurveKind::Active) {
        return weight < 0.5f ? from : to;
    }
    return from + (to - from) * weight;
}

} // namespace

// Samples the curves of the layer's current clip and mixes in the outgoing value while a fade is
// active. It writes nothing to the objects, so starting values read here are untouched by this
// layer's own output for the frame.
void Animator::GatherLayer(int layer, std::vector<CurveValue>& values) {
    const AnimatorStateInfo state = m_machine->GetCurrentStateInfo(layer);
    const AnimatorLayerDefinition& definition = m_controller->layers[static_cast<std::size_t>(layer)];
    const AnimatorStateDefinition* stateDefinition = definition.FindState(state.name);
    const AnimationClip* clip = stateDefinition ? m_controller->FindClip(stateDefinition->clip) : nullptr;
    // A state without a clip, or a clip without curves, leaves the objects as they are; nothing is
    // reset to a rest pose.
    if (clip == nullptr || clip->curves.empty()) {
        return;
    }
    // The normalized time counts in state lengths, so 1.25 in a state of 2 s is 2.5 s. A looping 2
    // s clip then samples at 0.5 s, a clamped one at its end.
    const float time = clip->LocalTime(state.normalizedTime * state.length);
    const AnimatorCrossFade fade = m_machine->GetCrossFade(layer);
    std::vector<float>& start = m_fadeStart[static_cast<std::size_t>(layer)];
    // A changed serial marks a new fade even when another one was still running, so an interrupted
    // fade starts again from the pose reached so far. Comparing the active flag alone would miss
    // that.
    const bool fadeBegins = fade.serial != m_fadeSerials[static_cast<std::size_t>(layer)];
    m_fadeSerials[static_cast<std::size_t>(layer)] = fade.serial;
    if (fadeBegins) {
        // NaN means "no starting value known". It stays for curves whose target is not found and
        // for values that can't be read back, and the blend below is then skipped.
        start.assign(clip->curves.size(), std::numeric_limits<float>::quiet_NaN());
    }
    for (std::size_t i = 0; i < clip->curves.size(); ++i) {
        const AnimationCurveBinding& binding = clip->curves[i];
        // An empty path means the animator's own object. Other paths are looked up on each
        // evaluation, so children added or renamed later are picked up.
        Transform* target = binding.path.empty() ? &GetTransform() : GetTransform().Find(binding.path);
        if (target == nullptr) {
            continue; // a missing child is a designer's choice, as in any engine
        }
        const CurveTarget kind = KindOf(binding.property);
        if (fadeBegins && fade.active) {
            // The pose the fade starts from: what the values are before the new clip writes them.
            start[i] = ReadValue(*target, kind).value_or(std::numeric_limits<float>::quiet_NaN());
        }
        float value = binding.curve.Evaluate(time);
        if (fade.active) {
            // The outgoing value comes from the old clip when it drives the same property, else
            // from the pose captured at the fade's start. The size check covers a start list that
            // was never filled or belongs to a clip with fewer curves.
            const AnimationCurveBinding* from =
                fade.fromClip ? FindBinding(*fade.fromClip, binding) : nullptr;
            const float fromValue = from != nullptr
                                        ? from->curve.Evaluate(fade.fromClip->LocalTime(fade.fromTime))
                                    : i < start.size() ? start[i]
                                                       : std::numeric_limits<float>::quiet_NaN();
            // With no known outgoing value the new clip's value applies in full from the first
            // frame. This is the case for "active" and component curves that the old clip doesn't
            // drive.
            if (!std::isnan(fromValue)) {
                value = Blend(kind, fromValue, value, fade.weight);
            }
        }
        values.push_back({&binding, target, value});
    }
}

// Applies the gathered values in order, so a later entry for the same property wins. Rotations are
// held back until the end; the other kinds are written as they come.
void Animator::WriteValues(const std::vector<CurveValue>& values) {
    // Euler angles are gathered per transform, so each rotation is read and written once.
    struct EulerWrite {
        Transform* target;
        glm::vec3 angles;
    };
    std::vector<EulerWrite> eulers;
    for (const CurveValue& item : values) {
        const CurveTarget kind = KindOf(item.binding->property);
        Transform& target = *item.target;
        switch (kind.kind) {
        case CurveKind::Position: {
            // Reads the whole vector back and replaces one axis, so axes without a curve keep
            // their current value.
            glm::vec3 position = target.LocalPosition();
            position[kind.axis] = item.value;
            target.SetLocalPosition(position);
            break;
        }
        case CurveKind::Scale: {
            glm::vec3 scale = target.LocalScale();
            scale[kind.axis] = item.value;
            target.SetLocalScale(scale);
            break;
        }
        case CurveKind::Euler: {
            auto it = std::find_if(eulers.begin(), eulers.end(),
                                   [&](const EulerWrite& write) { return write.target == &target; });
            if (it == eulers.end()) {
                // The first Euler curve of a transform loads its current angles, which supply the
                // axes no curve drives. Setting the rotation per axis and reading it back could
                // return a different but equal triple, and the next axis would then be put into
                // the wrong set of angles.
                eulers.push_back({&target, target.LocalEulerAngles()});
                it = eulers.end() - 1;
            }
            it->angles[kind.axis] = item.value;
            break;
        }
        case CurveKind::Active:
            // The sampled number is a flag with its threshold at one half: 0.5 and above activates
            // the object, 0.49 deactivates it.
            target.GetGameObject().SetActive(item.value >= 0.5f);
            break;
        case CurveKind::Component:
            SetComponentValue(target, item.binding->property, item.value);
            break;
        case CurveKind::None:
            break;
        }
    }
    for (const EulerWrite& write : eulers) {
        write.target->SetLocalEulerAngles(write.angles);
    }
}

// Passes the value to a setter registered under the exact "Type.field" name; without one the curve
// has no effect.
void Animator::SetComponentValue(Transform& target, const std::string& property, float value) {
    const auto setter = FloatProperties().find(property);
    const std::size_t dot = property.find('.');
    if (setter == FloatProperties().end() || dot == std::string::npos) {
        return;
    }
    // The part before the first dot names the type, so "Light.intensity" looks up "Light". An
    // unknown type ends the loop below before its first round.
    const TypeInfo* type = TypeRegistry::Instance().Find(std::string_view(property).substr(0, dot));
    GameObject& object = target.GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount() && type != nullptr; ++i) {
        Component& component = object.ComponentAt(i);
        const TypeInfo* componentType = TypeRegistry::Instance().Find(typeid(component));
        // Components of derived types match as well, and an object with two matching components
        // gets the value on both.
        if (componentType != nullptr && componentType->IsA(*type)) {
            setter->second(component, value);
        }
    }
}

void Animator::RegisterFloatProperty(const std::string& typeName, const std::string& property,
                                     FloatSetter setter) {
    // Registering the same name again replaces the earlier setter.
    FloatProperties()[typeName + "." + property] = std::move(setter);
}

// Seeds the goals, lets the listeners change them, then solves look-at and limbs and clears the
// weights. It needs the animated pose in place, since both the seeds and the solvers read the
// bones as they stand.
void Animator::RunIkPass() {
    // A goal nobody moves stays where the animation put the limb, so a weight alone changes nothing.
    for (std::size_t goal = 0; goal < m_goals.size(); ++goal) {
        if (const Transform* end = GetBoneTransform(kLimbs[goal][2])) {
            m_goals[goal].position = end->Position();
            m_goals[goal].rotation = end->Rotation();
        }
    }
    m_inIkPass = true;
    // The components are copied into handles first, because a callback may add or remove
    // components and so shift the indices of a direct loop.
    std::vector<Handle<Component>> listeners;
    for (std::size_t i = 0; i < GetGameObject().ComponentCount(); ++i) {
        listeners.emplace_back(&GetGameObject().ComponentAt(i));
    }
    for (const Handle<Component>& component : listeners) {
        // Like every other callback, the IK pass skips components that are switched off.
        if (component && !component->IsActiveAndEnabled()) {
            continue;
        }
        // A component destroyed by an earlier callback gives a null pointer here; the cast keeps
        // it null and the entry is skipped.
        if (auto* listener = dynamic_cast<IAnimatorIkListener*>(component.Get())) {
            Guarded("OnAnimatorIK", Name(), [&] { listener->OnAnimatorIK(0); });
        }
    }
    m_inIkPass = false;
    // The look-at turns the chest, and with it any arm bones below it, so it must come before the
    // limbs. Solved the other way round, the hands would be carried off their goals again.
    ApplyLookAt();
    for (int goal = 0; goal < 4; ++goal) {
        SolveGoal(static_cast<AvatarIKGoal>(goal));
    }
    // Goals hold only for the pass that set them, as in any engine.
    m_goals = {};
    // Clearing the weight is enough to switch the look-at off. Its position, body, head and clamp
    // values stay until they are set again.
    m_lookAt.weight = 0.0f;
}

// The goal's number picks both its entry in m_goals and its row in kLimbs, so the enum's order and
// the table's must agree. A limb missing one of its three bones is left as animated, its end
// rotation included.
void Animator::SolveGoal(AvatarIKGoal goal) {
    const Goal& g = m_goals[static_cast<std::size_t>(goal)];
    const auto& bones = kLimbs[static_cast<std::size_t>(goal)];
    Transform* upper = GetBoneTransform(bones[0]);
    Transform* lower = GetBoneTransform(bones[1]);
    Transform* end = GetBoneTransform(bones[2]);
    if (upper == nullptr || lower == nullptr || end == nullptr) {
        return;
    }
    if (g.positionWeight > 0.0f) {
        const LimbPose pose{upper->Position(), lower->Position(), end->Position()};
        // The solver gets the three joints in world space and returns rotations to put in front of
        // the current ones. The upper bone is written first, so the lower bone's rotation is read
        // after it has followed its parent.
        const LimbCorrection correction = SolveTwoBoneIk(pose, g.position, g.positionWeight);
        upper->SetRotation(correction.root * upper->Rotation());
        lower->SetRotation(correction.mid * lower->Rotation());
    }
    if (g.rotationWeight > 0.0f) {
        // Comes after the position step, which turns the end bone along with the limb. At full
        // weight the goal rotation is reached exactly; at 0.5 the bone stops halfway from where
        // the limb left it.
        end->SetRotation(glm::slerp(end->Rotation(), g.rotation, std::clamp(g.rotationWeight, 0.0f, 1.0f)));
    }
}

void Animator::ApplyLookAt() {
    if (m_lookAt.weight <= 0.0f) {
        return;
    }
    // The clamp narrows the reach: 0 allows 180 degrees, 0.5 allows 90, and 1 allows none.
    const float maxAngle = 180.0f * (1.0f - std::clamp(m_lookAt.clamp, 0.0f, 1.0f));
    if (Transform* chest = GetBoneTransform(HumanBodyBones::Chest);
        chest != nullptr && m_lookAt.body > 0.0f) {
        // The overall weight scales the share of each bone: weight 0.8 with body 0.5 turns the
        // chest at 0.4.
        chest->SetRotation(SolveLookAt(chest->Position(), chest->Forward(), m_lookAt.position,
                                       m_lookAt.weight * m_lookAt.body, maxAngle) *
                           chest->Rotation());
    }
    // The head is handled after the chest, so its position and forward direction already include
    // the chest's turn and it adds just what is still lacking.
    if (Transform* head = GetBoneTransform(HumanBodyBones::Head); head != nullptr && m_lookAt.head > 0.0f) {
        head->SetRotation(SolveLookAt(head->Position(), head->Forward(), m_lookAt.position,
                                      m_lookAt.weight * m_lookAt.head, maxAngle) *
                          head->Rotation());
    }
}

// A value outside the bone range is ignored. Null empties the slot, which FindBonesByName may then
// fill again.
void Animator::SetBone(HumanBodyBones bone, Transform* transform) {
    const int index = static_cast<int>(bone);
    if (index >= 0 && index < static_cast<int>(HumanBodyBones::Count)) {
        m_bones[static_cast<std::size_t>(index)] = transform;
    }
}

void Animator::FindBonesByName() {
    for (int index = 0; index < static_cast<int>(HumanBodyBones::Count); ++index) {
        auto& slot = m_bones[static_cast<std::size_t>(index)];
        // Bones already set are kept, so explicit bindings win over the name search. Slots with no
        // match stay empty, and a later call tries them again.
        if (!slot) {
            slot = FindDescendant(GetTransform(), HumanBoneName(static_cast<HumanBodyBones>(index)));
        }
    }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const int index = static_cast<int>(bone);
    if (index < 0 || index >= static_cast<int>(HumanBodyBones::Count)) {
        return nullptr;
    }
    return m_bones[static_cast<std::size_t>(index)].Get();
}

// The hips decide alone: without them Advance skips the IK pass, whatever other bones are set.
bool Animator::IsHuman() const {
    return GetBoneTransform(HumanBodyBones::Hips) != nullptr;
}

// Sets the target but not its weight, so the limb doesn't move until SetIKPositionWeight gives it
// one above 0.
void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) {
    m_goals[static_cast<std::size_t>(goal)].position = position;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    m_goals[static_cast<std::size_t>(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) {
    m_goals[static_cast<std::size_t>(goal)].rotation = rotation;
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    m_goals[static_cast<std::size_t>(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

// Returns the goal once it has a weight, else where the limb's end bone is now. A position set
// while the weight is still 0 is therefore not what comes back. Without the end bone the result is
// the origin.
glm::vec3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    const Goal& g = m_goals[static_cast<std::size_t>(goal)];
    if (g.positionWeight > 0.0f) {
        return g.position;
    }
    Transform* end = GetBoneTransform(kLimbs[static_cast<std::size_t>(goal)][2]);
    return end != nullptr ? end->Position() : glm::vec3(0.0f);
}

glm::quat Animator::GetIKRotation(AvatarIKGoal goal) const {
    const Goal& g = m_goals[static_cast<std::size_t>(goal)];
    if (g.rotationWeight > 0.0f) {
        return g.rotation;
    }
    Transform* end = GetBoneTransform(kLimbs[static_cast<std::size_t>(goal)][2]);
    return end != nullptr ? end->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void Animator::SetLookAtPosition(const glm::vec3& position) {
    m_lookAt.position = position;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float /*eyesWeight*/,
                               float clampWeight) {
    m_lookAt.weight = std::clamp(weight, 0.0f, 1.0f);
    m_lookAt.body = std::clamp(bodyWeight, 0.0f, 1.0f);
    m_lookAt.head = std::clamp(headWeight, 0.0f, 1.0f);
    // Stored as given; ApplyLookAt limits it to 0..1 when it works out the angle.
    m_lookAt.clamp = clampWeight;
}

// Without hips the animator's own transform stands in for the body. The setter has no such
// fallback and does nothing then, so the object itself is never moved by it.
glm::vec3 Animator::BodyPosition() const {
    Transform* hips = GetBoneTransform(HumanBodyBones::Hips);
    return hips != nullptr ? hips->Position() : GetTransform().Position();
}

void Animator::SetBodyPosition(const glm::vec3& position) {
    if (Transform* hips = GetBoneTransform(HumanBodyBones::Hips)) {
        hips->SetPosition(position);
    }
}

glm::quat Animator::BodyRotation() const {
    Transform* hips = GetBoneTransform(HumanBodyBones::Hips);
    return hips != nullptr ? hips->Rotation() : GetTransform().Rotation();
}

void Animator::SetBodyRotation(const glm::quat& rotation) {
    if (Transform* hips = GetBoneTransform(HumanBodyBones::Hips)) {
        hips->SetRotation(rotation);
    }
}

// Bones are searched first because an already loaded controller is bound within this call, and its
// StateMachineCreated listeners can then use them.
void Animator::Awake() {
    if (m_bonesByName) {
        FindBonesByName();
    }
    if (m_controllerReference.RuntimeKeyIsValid()) {
        LoadControllerReference();
    }
}

void Animator::LoadControllerReference() {
    const AssetOperationHandle handle =
        m_controllerReference.LoadAssetAsync(TypeRegistry::Instance().Find<AnimatorController>());
    if (!handle.IsValid()) {
        return;
    }
    if (handle.IsDone()) {
        SetController(handle.Result().As<AnimatorController>());
        return;
    }
    // Set before the callback is added, so that a completion reported at once can't be overwritten
    // by a late true.
    m_controllerLoading = true;
    // The callback holds a handle instead of a raw pointer, since the animator may be destroyed
    // before the load ends. A load that ends without a valid result clears the flag and keeps the
    // current graph, if there is one.
    handle.Completed().Add([self = Handle<Animator>(this)](const AssetOperationHandle& done) {
        if (!self) {
            return;
        }
        self->m_controllerLoading = false;
        if (done.Result().IsValid()) {
            self->SetController(done.Result().As<AnimatorController>());
        }
    });
}

void Animator::OnDestroy() {
    if (m_controllerReference.IsValid()) {
        m_controllerReference.ReleaseAsset();
    }
}

void Animator::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        engine->System<AnimatorSystem>().Add(*this);
    }
}

void Animator::OnDisable() {
    if (Engine* engine = Engine::Current()) {
        // The system is looked up with a call that may return null, and then there is no list to
        // leave.
        if (AnimatorSystem* system = engine->FindSystem<AnimatorSystem>()) {
            system->Remove(*this);
        }
    }
    // Resets states and parameters now, so the next enable starts the graph afresh. With the keep
    // flag it resumes where it stopped.
    if (!m_keepStateOnDisable) {
        Rebind();
    }
}

void AnimatorSystem::Add(Animator& animator) {
    // Removing first keeps an animator from being listed, and so advanced, twice per frame. One
    // that is enabled again moves to the end of the order.
    Remove(animator);
    m_animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    // Handles whose animator is gone are dropped in the same sweep, so the list cleans itself as
    // others come and go.
    std::erase_if(m_animators, [&](const Handle<Animator>& h) { return !h || h.Get() == &animator; });
}

void AnimatorSystem::LateUpdate(const Time& time) {
    // Works on a copy, because a clip event or an "active" curve can enable or disable animators
    // and change m_animators during the loop. One added meanwhile waits for the next frame.
    const auto animators = m_animators;
    for (const Handle<Animator>& animator : animators) {
        // Checked right before each evaluation, since an animator earlier in the list may just
        // have destroyed or disabled this one.
        if (animator && animator->IsActiveAndEnabled()) {
            Guarded("Animator", animator->Name(),
                    [&] { animator->Evaluate(time.DeltaTime(), time.UnscaledDeltaTime()); });
        }
    }
}

} // namespace engine
