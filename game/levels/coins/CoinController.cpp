/*
 * Runs a coin from touch to removal. OnTriggerEnter filters the touch, credits the coins, hides
 * the coin and starts the particles, the haptic and two label tweens, one for alpha and one for
 * height. The end of the rise starts DestroyAfterEffect, which waits out the particles and
 * destroys the object; without a label carrier that routine starts at once. Services and handles
 * are checked before use, so a missing one drops just its own part of the pickup.
 */
#include "game/levels/coins/CoinController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Text.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/levels/coins/InteractionWithBonusItem.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CoinController>("CoinController")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kItemFields = engine::FieldRegistration<CoinController::CoinItem>("CoinItem")
                             .Field("CoinsCount", &CoinController::CoinItem::CoinsCount)
                             .Field("LifetimeOfEffects", &CoinController::CoinItem::LifetimeOfEffects)
                             .Field("Hight", &CoinController::CoinItem::Hight);
const auto kFields =
    engine::FieldRegistration<CoinController>("CoinController")
        .Field("m_coinItem", &CoinController::m_coinItem)
        .Field("m_pickupParticleSystemTemplate", &CoinController::m_pickupParticleSystemTemplate)
        .Field("m_vulueCoin", &CoinController::m_vulueCoin)
        .Field("m_bodyTextVulueText", &CoinController::m_bodyTextVulueText)
        .Field("m_coinsParent", &CoinController::m_coinsParent);

} // namespace

void CoinController::InjectDependencies(engine::DiContainer& container) {
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
    m_platform = container.TryResolve<engine::Platform>();
}

// A touch counts only if the collider's own object has an InteractionWithBonusItem with no enemy.
// The flag is set before any of the effects, so later touches return early while the coin waits to
// be destroyed.
void CoinController::OnTriggerEnter(engine::Collider& other) {
    const auto* picker = other.GetGameObject().GetComponent<InteractionWithBonusItem>();
    // Several parts of one body touch the coin: it is credited once.
    if (m_isCollected || picker == nullptr || picker->GetEnemy() != nullptr) {
        return;
    }
    m_isCollected = true;
    if (m_gameDataModel != nullptr) {
        m_gameDataModel->CollectedCoins += m_coinItem.CoinsCount;
    }
    if (engine::GameObject* coin = m_coinsParent.Get()) {
        coin->SetActive(false);
    }
    // The effect is the coin's own child, one per coin: played where the coin was, it goes with the coin
    // once it has played out, so no effect outlives its coin and none is cut short.
    if (engine::ParticleSystem* effect = m_pickupParticleSystemTemplate.Get()) {
        effect->GetTransform().SetPosition(GetTransform().Position());
        effect->Clear();
        effect->Play();
    }
    if (m_platform != nullptr) {
        m_platform->GetHaptics().Play(engine::HapticImpact::Light);
    }
    if (engine::Text* label = m_vulueCoin.Get()) {
        label->SetText("+" + std::to_string(m_coinItem.CoinsCount));
        // The target differs from the present colour only in alpha, so the label fades without
        // changing hue.
        engine::Color faded = label->GetColor();
        faded.a = 0.0f;
        m_colorTween = engine::Tween::To([label] { return label->GetColor(); },
                                         [label](const engine::Color& color) { label->SetColor(color); },
                                         faded, m_coinItem.LifetimeOfEffects)
                           .SetTarget(Lifetime());
    }
    engine::Transform* carrier = m_bodyTextVulueText.Get();
    if (carrier == nullptr) {
        StartRoutine(DestroyAfterEffect());
        return;
    }
    carrier->GetGameObject().SetActive(true);
    // The rise starts from the local origin: with the default values the label climbs from 0 to 1
    // in 0.6 seconds, the same time the fade takes.
    carrier->SetLocalPosition(glm::vec3(0.0f));
    // The completion callback holds a handle instead of this, so it can find the coin gone and
    // start nothing.
    const engine::Handle<CoinController> self(this);
    m_riseTween = engine::Tween::To([carrier] { return carrier->LocalPosition().y; },
                                    [carrier](float y) {
                                        // The position is read back on each step so that x and z
                                        // are kept and just y changes.
                                        glm::vec3 position = carrier->LocalPosition();
                                        position.y = y;
                                        carrier->SetLocalPosition(position);
                                    },
                                    m_coinItem.Hight, m_coinItem.LifetimeOfEffects)
                      .SetEase(engine::Ease::OutQuad)
                      .OnComplete([self] {
                          if (self) {
                              self->StartRoutine(self->DestroyAfterEffect());
                          }
                      })
                      .SetTarget(Lifetime());
}

// Checks the particles once a frame. After a 0.6 second rise, an effect lasting 1 second keeps the
// coin until about 1 second after the touch; an effect that is missing or already over lets it go
// without a wait.
engine::Routine CoinController::DestroyAfterEffect() {
    while (m_pickupParticleSystemTemplate && m_pickupParticleSystemTemplate->IsAlive()) {
        co_await engine::NextFrame();
    }
    engine::Object::Destroy(&GetGameObject());
}

// The tween callbacks hold raw label and carrier pointers, so both tweens are stopped when the
// coin goes.
void CoinController::OnDestroy() {
    m_colorTween.Kill();
    m_riseTween.Kill();
}

} // namespace game
