/*
 * Switches an eye movement on and off and fades its influence on the handler. Starting or stopping
 * launches a fade routine that writes the handler's weight, while Update pushes the current focus
 * for as long as the movement counts as moving. Subclasses hook in through OnStart, OnStop and
 * UpdateHandler. The timing comes from a settings object that an asynchronous load may replace at
 * run time.
 */
#include "techart/eyes/BaseEyesMovement.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Scalar.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<BaseEyesMovement>("BaseEyesMovement").Base<engine::Behaviour>();

const engine::FieldRegistration<BaseEyesMovement> BaseEyesMovement::s_fields =
    engine::FieldRegistration<BaseEyesMovement>()
        .Field("settings", &BaseEyesMovement::settingsReference)
        .Field("handler", &BaseEyesMovement::handler);

// Default settings exist from the start, and SetSettings ignores null, so Settings() can
// dereference at once.
BaseEyesMovement::BaseEyesMovement() : settings(std::make_shared<EyesMovementSettings>()) {}

void BaseEyesMovement::Awake() {
    if (settingsReference.RuntimeKeyIsValid()) {
        StartRoutine(LoadSettings());
    }
}

engine::Routine BaseEyesMovement::LoadSettings() {
    auto load = settingsReference.LoadAssetAsync<EyesMovementSettings>();
    co_await load;
    if (const std::shared_ptr<EyesMovementSettings> loaded = load.Result()) {
        settings = loaded;
    } else {
        engine::Log::Error("BaseEyesMovement: '" + Name() + "' cannot load its settings " +
                           settingsReference.ToString() + "; it keeps the default timing");
    }
}

void BaseEyesMovement::SetSettings(std::shared_ptr<const EyesMovementSettings> newSettings) {
    if (newSettings) {
        settings = std::move(newSettings);
    }
}

void BaseEyesMovement::Init(EyesHandler& newHandler) {
    handler = &newHandler;
    moving = false;
    weight = 0.0f;
}

void BaseEyesMovement::SetTarget(const glm::vec3& target) {
    targetFocusPos = target;
    if (handler) {
        currFocusPos = handler->FocusPos();
    }
}

// Fades in from the stored weight. The flag is set first, so the focus is pushed during the fade
// as well.
void BaseEyesMovement::StartMovement() {
    moving = true;
    LerpWeight(weight, 1.0f);
    OnStart();
}

// The flag drops only when the fade has ended, so the focus is still pushed while the weight
// falls. A StartMovement in between kills this fade and with it the callback that would clear the
// flag.
void BaseEyesMovement::StopMovement() {
    OnStop();
    LerpWeight(weight, 0.0f, [this] { moving = false; });
}

void BaseEyesMovement::Update() {
    if (moving) {
        UpdateHandler();
    }
}

void BaseEyesMovement::UpdateHandler() {
    if (handler) {
        handler->SetFocusTarget(currFocusPos);
    }
}

void BaseEyesMovement::LerpWeight(float from, float to, std::function<void()> callback) {
    KillLerping();
    lerpingWeight = StartRoutine(LerpingWeight(from, to, std::move(callback)));
}

void BaseEyesMovement::KillLerping() {
    StopRoutine(lerpingWeight);
}

engine::Routine BaseEyesMovement::LerpingWeight(float from, float to, std::function<void()> callback) {
    // Holding its own reference keeps one fade on the same duration and curve even if LoadSettings
    // swaps the settings meanwhile.
    const std::shared_ptr<const EyesMovementSettings> timing = settings;
    // Made apart from the co_await: the compiler destroys temporaries of an awaited expression twice.
    engine::Routine progress = DoProgress(timing->StartDuration(), [this, from, to, timing](float t) {
        // This is the eased progress, not the handler's weight: fading from 1 to 0 with an eased
        // value of 0.25 stores 0.25 here and gives the handler 0.75.
        weight = timing->EvaluateStart(t);
        if (handler) {
            handler->SetWeight(engine::Lerp(from, to, weight));
        }
    });
    co_await std::move(progress);
    if (callback) {
        callback();
    }
}

engine::Routine BaseEyesMovement::DoProgress(float duration, std::function<void(float)> onProgress) {
    float timer = 0.0f;
    while (timer < duration) {
        timer += engine::Engine::Current()->GetTime().DeltaTime();
        // With a duration of 0.5 and frames of 0.2 the calls get 0.4, 0.8 and then 1, cut down
        // from 1.2.
        onProgress(std::min(1.0f, timer / duration));
        co_await engine::NextFrame();
    }
}

} // namespace techart
