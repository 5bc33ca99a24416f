#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/eyes/EyesInterfaces.h"

namespace techart {

class BaseEyePostProcessor;

/// Turns a head's two eye bones towards one focus point every frame after animation: each eye aims at
/// its own focus point (a quarter of the eye distance to its side, scaled by focusScale), its direction
/// kept inside the post-processor's cone around the head's forward axis and blended in by the weight.
class EyesHandler : public engine::Behaviour, public IComponent {
public:
    void Init(engine::Transform& root) override;
    /// Focus straight ahead of the eyes at the focus distance, at scale 1.
    void ResetTarget();
    void SetFocusTarget(const glm::vec3& target);
    void SetFocusScale(float scale);
    void SetWeight(float w) { weight = w; }
    /// Per-eye focus points and directions from the focus point, and the focus distance.
    void UpdateTargets();

    /// The head.
    engine::Transform* Transform() const { return headRoot.Get(); }
    float FocusDistance() const { return focusDistance; }
    /// The post-processor's cone half-angle in degrees (20 without one).
    float Constraint() const;
    const glm::vec3& EyesPos() const { return eyesPos; }
    const glm::vec3& FocusPos() const { return focusPos; }
    float Weight() const { return weight; }
    const glm::vec3& LeftFocus() const { return leftFocus; }
    const glm::vec3& RightFocus() const { return rightFocus; }
    const glm::vec3& LeftDir() const { return leftDir; }
    const glm::vec3& RightDir() const { return rightDir; }
    BaseEyePostProcessor* PostProcessor() const { return eyePostProcessor.Get(); }

    void SetEyes(engine::Transform* head, engine::Transform* leftEye, engine::Transform* rightEye);
    void SetPostProcessor(BaseEyePostProcessor* processor);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// False when a bone is missing (reported once).
    bool HasBones();
    void Aim(engine::Transform& eye, glm::vec3& direction) const;

    engine::Handle<engine::Transform> headRoot;
    engine::Handle<engine::Transform> left;
    engine::Handle<engine::Transform> right;
    float focusDistance = 1.0f;
    float focusScale = 1.0f;
    engine::Handle<BaseEyePostProcessor> eyePostProcessor;
    glm::vec3 eyesPos{0.0f};
    glm::vec3 focusPos{0.0f};
    glm::vec3 leftFocus{0.0f};
    glm::vec3 rightFocus{0.0f};
    float weight = 1.0f;
    glm::vec3 leftDir{0.0f, 0.0f, 1.0f};
    glm::vec3 rightDir{0.0f, 0.0f, 1.0f};
    bool reported = false;

    static const engine::FieldRegistration<EyesHandler> s_fields;
};

} // namespace techart
