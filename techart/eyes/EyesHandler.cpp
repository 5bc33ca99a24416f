/*
 * Keeps a focus point for a pair of eyes and turns the eye bones towards it. Each change of focus
 * or scale goes through UpdateTargets, which derives a separate focus point and direction for each
 * eye. LateUpdate then passes those directions through the post-processor and writes the bone
 * rotations. The head and both eye bones must be set for any of this to happen, and the aiming
 * needs a post-processor too.
 */
#include "techart/eyes/EyesHandler.h"

#include <glm/geometric.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "techart/eyes/BaseEyePostProcessor.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<EyesHandler>("EyesHandler").Base<engine::Behaviour>();

const engine::FieldRegistration<EyesHandler> EyesHandler::s_fields =
    engine::FieldRegistration<EyesHandler>()
        .Field("headRoot", &EyesHandler::headRoot)
        .Field("left", &EyesHandler::left)
        .Field("right", &EyesHandler::right)
        .Field("focusDistance", &EyesHandler::focusDistance)
        .Field("focusScale", &EyesHandler::focusScale)
        .Field("eyePostProcessor", &EyesHandler::eyePostProcessor)
        .Field("weight", &EyesHandler::weight);

// The bones are tested here rather than by HasBones, so bones that SetEyes supplies later cause no
// error now.
void EyesHandler::Awake() {
    if (left && right && headRoot) {
        UpdateTargets();
    }
}

void EyesHandler::SetEyes(engine::Transform* head, engine::Transform* leftEye, engine::Transform* rightEye) {
    headRoot = head;
    left = leftEye;
    right = rightEye;
    // Lets an incomplete new set of bones be reported again.
    reported = false;
}

void EyesHandler::SetPostProcessor(BaseEyePostProcessor* processor) {
    eyePostProcessor = processor;
}

void EyesHandler::Init(engine::Transform& root) {
    headRoot = &root;
    ResetTarget();
}

float EyesHandler::Constraint() const {
    const BaseEyePostProcessor* processor = eyePostProcessor.Get();
    // The fallback equals the default cone of BaseEyePostProcessor.
    return processor != nullptr ? processor->Constraint() : 20.0f;
}

bool EyesHandler::HasBones() {
    if (headRoot && left && right) {
        return true;
    }
    if (!reported) {
        reported = true;
        engine::Log::Error("EyesHandler: '" + Name() + "' needs its head and both eye bones");
    }
    return false;
}

void EyesHandler::ResetTarget() {
    focusScale = 1.0f;
    if (!HasBones()) {
        return;
    }
    // Starts midway between the eyes, so UpdateTargets measures the same focusDistance back.
    focusPos = (left->Position() + right->Position()) * 0.5f + headRoot->Forward() * focusDistance;
    UpdateTargets();
}

void EyesHandler::SetFocusTarget(const glm::vec3& target) {
    focusPos = target;
    UpdateTargets();
}

void EyesHandler::SetFocusScale(float scale) {
    focusScale = scale;
    UpdateTargets();
}

void EyesHandler::UpdateTargets() {
    if (!HasBones()) {
        return;
    }
    const glm::vec3 leftEye = left->Position();
    const glm::vec3 rightEye = right->Position();
    // Half of each eye's distance from the middle: eyes 0.06 apart at scale 1 give 0.015 to each
    // side. A scale of 0 makes both eyes look at the same point.
    const float offset = glm::distance(leftEye, rightEye) * 0.5f * 0.5f * focusScale;
    const glm::vec3 side = headRoot->Right();
    leftFocus = focusPos - side * offset;
    rightFocus = focusPos + side * offset;
    leftDir = engine::NormalizeSafe(leftFocus - leftEye);
    rightDir = engine::NormalizeSafe(rightFocus - rightEye);
    eyesPos = (leftEye + rightEye) * 0.5f;
    // Follows the focus, so a later ResetTarget places its point at the distance last looked at.
    focusDistance = glm::distance(focusPos, eyesPos);
}

// The direction is a reference to leftDir or rightDir, so the getters return the limited direction
// after this. The eye's forward is read before the rotation is set: at weight 0 the eye keeps its
// animated direction, at 1 it takes the limited one. The head's up fixes the roll.
void EyesHandler::Aim(engine::Transform& eye, glm::vec3& direction) const {
    direction = eyePostProcessor->PostProcess(direction);
    const glm::vec3 look = engine::Lerp(eye.Forward(), direction, engine::Clamp01(weight));
    eye.SetRotation(engine::LookRotation(look, headRoot->Up()));
}

// Works after animation has posed the bones, since Aim blends from the pose it finds.
void EyesHandler::LateUpdate() {
    if (!HasBones()) {
        return;
    }
    // Aim dereferences the post-processor, so it must not be reached without one.
    if (!eyePostProcessor) {
        if (!reported) {
            reported = true;
            engine::Log::Error("EyesHandler: '" + Name() +
                               "' has no eye post-processor; the eyes stay as animated");
        }
        return;
    }
    Aim(*left, leftDir);
    Aim(*right, rightDir);
}

} // namespace techart
