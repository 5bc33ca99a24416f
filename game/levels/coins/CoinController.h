#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class GameObject;
class ParticleSystem;
class Platform;
class Text;
class Transform;
} // namespace engine

namespace framework {
class GameDataModel;
}

namespace game {

/// A coin on a level: the player's touch adds its coins to the level's collected coins once, however many
/// of its parts touch it, plays the pickup effect and a rising, fading "+N" label, then the coin goes.
class CoinController : public engine::Behaviour, public engine::IInjectable {
public:
    struct CoinItem {
        int CoinsCount = 10;
        float LifetimeOfEffects = 0.6f;
        float Hight = 1.0f;
    };

    void InjectDependencies(engine::DiContainer& container) override;
    const CoinItem& Item() const { return m_coinItem; }
    bool IsCollected() const { return m_isCollected; }

    CoinItem m_coinItem;
    engine::Handle<engine::ParticleSystem> m_pickupParticleSystemTemplate;
    engine::Handle<engine::Text> m_vulueCoin;
    engine::Handle<engine::Transform> m_bodyTextVulueText;
    engine::Handle<engine::GameObject> m_coinsParent;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    /// The coin goes once its pickup effect has played out.
    engine::Routine DestroyAfterEffect();

    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    std::shared_ptr<engine::Platform> m_platform;
    engine::Tween m_colorTween;
    engine::Tween m_riseTween;
    bool m_isCollected = false;
};

} // namespace game
