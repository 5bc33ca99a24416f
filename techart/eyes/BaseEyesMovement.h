#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/eyes/EyesHandler.h"
#include "techart/eyes/EyesInterfaces.h"
#include "techart/eyes/EyesMovementSettings.h"

namespace techart {

/// Drives an eyes handler: while moving, the handler's weight eases in and its focus follows the
/// movement's own; stopping eases the weight out. Starting again replaces a running fade.
class BaseEyesMovement : public engine::Behaviour, public IEyesMovement {
public:
    BaseEyesMovement();

    void Init(EyesHandler& newHandler) override;
    /// The movement's target; its focus starts from where the handler looks now.
    void SetTarget(const glm::vec3& target) override;
    void StartMovement() override;
    void StopMovement() override;

    bool Moving() const { return moving; }
    /// Where the movement wants the eyes to look, and where its focus is now.
    const glm::vec3& TargetFocusPos() const { return targetFocusPos; }
    const glm::vec3& CurrFocusPos() const { return currFocusPos; }
    /// The eased progress of the last weight fade.
    float Weight() const { return weight; }
    const EyesMovementSettings& Settings() const { return *settings; }
    void SetSettings(std::shared_ptr<const EyesMovementSettings> newSettings);

    /// Calls onProgress with timer / duration (at most 1) once a frame, the timer growing by the frame
    /// time, until the duration is reached; a duration of 0 or less ends at once without a call.
    static engine::Routine DoProgress(float duration, std::function<void(float)> onProgress);

protected:
    /// Pushes the movement's focus to the handler, every frame while moving.
    virtual void UpdateHandler();
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;

    void Awake() override;
    void Update() override;

    /// Fades the handler's weight from `from` to `to` by the start curve, then calls back.
    void LerpWeight(float from, float to, std::function<void()> callback = {});
    void KillLerping();

    engine::Handle<EyesHandler> handler;
    glm::vec3 currFocusPos{0.0f};
    glm::vec3 targetFocusPos{0.0f};

private:
    engine::Routine LerpingWeight(float from, float to, std::function<void()> callback);
    engine::Routine LoadSettings();

    /// The settings asset the scene names; defaults until it has loaded.
    engine::AssetReference settingsReference;
    std::shared_ptr<const EyesMovementSettings> settings;
    engine::RoutineHandle lerpingWeight;
    float weight = 0.0f;
    bool moving = false;

    static const engine::FieldRegistration<BaseEyesMovement> s_fields;
};

} // namespace techart
