#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/eyes/EyesInterfaces.h"

namespace techart {

/// Keeps an eye's look direction inside a cone around the head's forward axis; subclasses may bend the
/// direction first.
class BaseEyePostProcessor : public engine::Behaviour, public IEyePostProcessor {
public:
    void Init(EyesHandler& newHandler);
    /// The bent direction cut to the cone.
    glm::vec3 PostProcess(const glm::vec3& eyeDir) const override {
        return ClampDirection(OnPostProcess(eyeDir));
    }
    /// Leaves the direction as it is.
    virtual glm::vec3 OnPostProcess(const glm::vec3& eyeDir) const { return eyeDir; }
    /// A direction more than the cone's angle off the head's forward axis is turned back onto the cone
    /// in the same side direction; one inside it, or with no side part, stays.
    glm::vec3 ClampDirection(const glm::vec3& dir) const;

    /// The cone's half-angle in degrees.
    float Constraint() const { return constraint; }
    void SetConstraint(float degrees) { constraint = degrees; }

protected:
    void Awake() override;

private:
    engine::Handle<EyesHandler> handler;
    float constraint = 20.0f;

    static const engine::FieldRegistration<BaseEyePostProcessor> s_fields;
};

} // namespace techart
