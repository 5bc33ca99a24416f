#include "techart/eyes/BaseEyePostProcessor.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "techart/eyes/EyesHandler.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<BaseEyePostProcessor>("BaseEyePostProcessor").Base<engine::Behaviour>();

const engine::FieldRegistration<BaseEyePostProcessor> BaseEyePostProcessor::s_fields =
    engine::FieldRegistration<BaseEyePostProcessor>()
        .Field("handler", &BaseEyePostProcessor::handler)
        .Field("constraint", &BaseEyePostProcessor::constraint);

void BaseEyePostProcessor::Awake() {
    if (!handler) {
        handler = GetComponent<EyesHandler>();
    }
}

void BaseEyePostProcessor::Init(EyesHandler& newHandler) {
    handler = &newHandler;
}

glm::vec3 BaseEyePostProcessor::ClampDirection(const glm::vec3& dir) const {
    const EyesHandler* owner = handler.Get();
    const engine::Transform* head = owner != nullptr ? owner->Transform() : nullptr;
    if (head == nullptr) {
        return dir;
    }
    const glm::vec3 local = head->InverseTransformDirection(dir);
    const float slope = std::tan(owner->Constraint() * 0.017453292f);
    const glm::vec2 sideways(local.x, local.y);
    const float side = glm::length(sideways);
    if (side < slope * local.z) {
        return dir;
    }
    if (side == 0.0f) {
        // Straight behind has no side to turn to: the eye looks ahead.
        return local.z < 0.0f ? head->Forward() : dir;
    }
    // On the cone's edge in the same side direction; the same as cutting the side part to
    // slope * local.z in front of the head, and still on the edge beside and behind it.
    const glm::vec2 unit = sideways / side;
    return engine::NormalizeSafe(head->TransformDirection(glm::vec3(slope * unit.x, slope * unit.y, 1.0f)));
}

} // namespace techart
