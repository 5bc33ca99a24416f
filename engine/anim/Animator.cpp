#include "engine/anim/Animator.h"

#include <algorithm>
#include <map>

#include "engine/anim/TwoBoneIk.h"
#include "engine/assets/AssetOperationHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

const auto kAnimatorType = TypeRegistration<Animator>("Animator").Base<Behaviour>();
const auto kAnimatorFields = FieldRegistration<Animator>().Property<AssetReference>(
    "controller", [](Animator& animator, const AssetReference& v) { animator.SetControllerReference(v); });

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

/// Index 0..2 of an axis suffix (".x", ".y", ".z"), or -1.
int AxisOf(std::string_view property, std::string_view prefix) {
    if (property.size() != prefix.size() + 2 || property.substr(0, prefix.size()) != prefix ||
        property[prefix.size()] != '.') {
        return -1;
    }
    const char axis = property.back();
    return axis >= 'x' && axis <= 'z' ? axis - 'x' : -1;
}

} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_machine.reset();
    if (!m_controller) {
        return;
    }
    m_machine = std::make_unique<AnimatorStateMachine>(m_controller);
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

void Animator::Evaluate(float scaledDelta, float unscaledDelta) {
    Advance(m_updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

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

void Animator::ApplyCurves() {
    for (int layer = 0; layer < m_machine->LayerCount(); ++layer) {
        const AnimatorStateInfo state = m_machine->GetCurrentStateInfo(layer);
        const AnimatorLayerDefinition& definition = m_controller->layers[static_cast<std::size_t>(layer)];
        const AnimatorStateDefinition* stateDefinition = definition.FindState(state.name);
        const AnimationClip* clip = stateDefinition ? m_controller->FindClip(stateDefinition->clip) : nullptr;
        if (clip == nullptr || clip->curves.empty()) {
            continue;
        }
        const float time = clip->LocalTime(state.normalizedTime * state.length);
        for (const AnimationCurveBinding& binding : clip->curves) {
            ApplyCurve(binding, time);
        }
    }
}

void Animator::ApplyCurve(const AnimationCurveBinding& binding, float time) {
    Transform* target = binding.path.empty() ? &GetTransform() : GetTransform().Find(binding.path);
    if (target == nullptr) {
        return; // a missing child is a designer's choice, as in any engine
    }
    const float value = binding.curve.Evaluate(time);
    if (const int axis = AxisOf(binding.property, "localPosition"); axis >= 0) {
        glm::vec3 position = target->LocalPosition();
        position[axis] = value;
        target->SetLocalPosition(position);
    } else if (const int axis = AxisOf(binding.property, "localScale"); axis >= 0) {
        glm::vec3 scale = target->LocalScale();
        scale[axis] = value;
        target->SetLocalScale(scale);
    } else if (const int axis = AxisOf(binding.property, "localEulerAngles"); axis >= 0) {
        glm::vec3 euler = target->LocalEulerAngles();
        euler[axis] = value;
        target->SetLocalEulerAngles(euler);
    } else if (binding.property == "active") {
        target->GetGameObject().SetActive(value >= 0.5f);
    } else {
        const auto setter = FloatProperties().find(binding.property);
        const std::size_t dot = binding.property.find('.');
        if (setter == FloatProperties().end() || dot == std::string::npos) {
            return;
        }
        const TypeInfo* type =
            TypeRegistry::Instance().Find(std::string_view(binding.property).substr(0, dot));
        GameObject& object = target->GetGameObject();
        for (std::size_t i = 0; i < object.ComponentCount() && type != nullptr; ++i) {
            Component& component = object.ComponentAt(i);
            const TypeInfo* componentType = TypeRegistry::Instance().Find(typeid(component));
            if (componentType != nullptr && componentType->IsA(*type)) {
                setter->second(component, value);
            }
        }
    }
}

void Animator::RegisterFloatProperty(const std::string& typeName, const std::string& property,
                                     FloatSetter setter) {
    FloatProperties()[typeName + "." + property] = std::move(setter);
}

void Animator::RunIkPass() {
    // A goal nobody moves stays where the animation put the limb, so a weight alone changes nothing.
    for (std::size_t goal = 0; goal < m_goals.size(); ++goal) {
        if (const Transform* end = GetBoneTransform(kLimbs[goal][2])) {
            m_goals[goal].position = end->Position();
            m_goals[goal].rotation = end->Rotation();
        }
    }
    m_inIkPass = true;
    std::vector<Handle<Component>> listeners;
    for (std::size_t i = 0; i < GetGameObject().ComponentCount(); ++i) {
        listeners.emplace_back(&GetGameObject().ComponentAt(i));
    }
    for (const Handle<Component>& component : listeners) {
        // Like every other callback, the IK pass skips components that are switched off.
        if (component && !component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* listener = dynamic_cast<IAnimatorIkListener*>(component.Get())) {
            Guarded("OnAnimatorIK", Name(), [&] { listener->OnAnimatorIK(0); });
        }
    }
    m_inIkPass = false;
    ApplyLookAt();
    for (int goal = 0; goal < 4; ++goal) {
        SolveGoal(static_cast<AvatarIKGoal>(goal));
    }
    // Goals hold only for the pass that set them, as in any engine.
    m_goals = {};
    m_lookAt.weight = 0.0f;
}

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
        const LimbCorrection correction = SolveTwoBoneIk(pose, g.position, g.positionWeight);
        upper->SetRotation(correction.root * upper->Rotation());
        lower->SetRotation(correction.mid * lower->Rotation());
    }
    if (g.rotationWeight > 0.0f) {
        end->SetRotation(glm::slerp(end->Rotation(), g.rotation, std::clamp(g.rotationWeight, 0.0f, 1.0f)));
    }
}

void Animator::ApplyLookAt() {
    if (m_lookAt.weight <= 0.0f) {
        return;
    }
    const float maxAngle = 180.0f * (1.0f - std::clamp(m_lookAt.clamp, 0.0f, 1.0f));
    if (Transform* chest = GetBoneTransform(HumanBodyBones::Chest);
        chest != nullptr && m_lookAt.body > 0.0f) {
        chest->SetRotation(SolveLookAt(chest->Position(), chest->Forward(), m_lookAt.position,
                                       m_lookAt.weight * m_lookAt.body, maxAngle) *
                           chest->Rotation());
    }
    if (Transform* head = GetBoneTransform(HumanBodyBones::Head); head != nullptr && m_lookAt.head > 0.0f) {
        head->SetRotation(SolveLookAt(head->Position(), head->Forward(), m_lookAt.position,
                                      m_lookAt.weight * m_lookAt.head, maxAngle) *
                          head->Rotation());
    }
}

void Animator::SetBone(HumanBodyBones bone, Transform* transform) {
    const int index = static_cast<int>(bone);
    if (index >= 0 && index < static_cast<int>(HumanBodyBones::Count)) {
        m_bones[static_cast<std::size_t>(index)] = transform;
    }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const int index = static_cast<int>(bone);
    if (index < 0 || index >= static_cast<int>(HumanBodyBones::Count)) {
        return nullptr;
    }
    return m_bones[static_cast<std::size_t>(index)].Get();
}

bool Animator::IsHuman() const {
    return GetBoneTransform(HumanBodyBones::Hips) != nullptr;
}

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
    m_lookAt.clamp = clampWeight;
}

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

void Animator::Awake() {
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
    m_controllerLoading = true;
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
        if (AnimatorSystem* system = engine->FindSystem<AnimatorSystem>()) {
            system->Remove(*this);
        }
    }
    if (!m_keepStateOnDisable) {
        Rebind();
    }
}

void AnimatorSystem::Add(Animator& animator) {
    Remove(animator);
    m_animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(m_animators, [&](const Handle<Animator>& h) { return !h || h.Get() == &animator; });
}

void AnimatorSystem::LateUpdate(const Time& time) {
    const auto animators = m_animators;
    for (const Handle<Animator>& animator : animators) {
        if (animator && animator->IsActiveAndEnabled()) {
            Guarded("Animator", animator->Name(),
                    [&] { animator->Evaluate(time.DeltaTime(), time.UnscaledDeltaTime()); });
        }
    }
}

} // namespace engine
