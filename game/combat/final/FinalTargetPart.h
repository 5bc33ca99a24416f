#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine {
struct Collision;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace framework {
class AssetsProvider;
}

namespace game {

class FinalTargetsConfig;

/// One breakable part of a final target: the whole look, the broken look whose children are debris
/// pieces, the point a thrown fighter aims at and the break effect.
class FinalTargetPart : public engine::Behaviour, public engine::IInjectable {
public:
    /// A fighter's body touched the part: the part, the contact and the body's component.
    engine::Event<FinalTargetPart&, const engine::Collision&, engine::Component*> EventPersonCollision;

    void InjectDependencies(engine::DiContainer& container) override;

    /// Once per part: the whole look shown, the broken one hidden, the break effect loaded.
    void Init();
    /// The broken look in place of the whole one, with the break effect when it has loaded.
    void DestroyPart();
    /// Pushes the debris pieces apart, up to the first piece without a body.
    void PlayExplosion();
    /// Tweens "MaskWeight" of the whole look's materials.
    void ChangeView(float endValue, float duration, const FinalTargetsConfig& finalTargetsConfig);

    engine::Transform* AnchorTransform() const { return m_anchorTransform.Get(); }
    engine::Transform* FxAnchorTransform() const { return m_fxAnchorTransform.Get(); }
    bool IsInited() const { return m_inited; }
    bool HasDestroyFx() const { return m_destroyFxPrefab != nullptr; }

    engine::Handle<engine::Transform> m_anchorTransform;
    engine::Handle<engine::Transform> m_fxAnchorTransform;
    engine::Handle<engine::Transform> m_defaultGroup;
    engine::Handle<engine::Transform> m_destroyGroup;
    engine::AssetReference m_destroyFXAssetReference;

    static constexpr float kExplosionForce = 300.0f;
    static constexpr float kExplosionRadius = 300.0f;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Fighters' hit parts are triggers, so a body reaching the part is heard as a trigger contact too.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void OnPersonTouch(const engine::Collision& collision);

    std::shared_ptr<framework::AssetsProvider> m_assetsProvider;
    std::shared_ptr<const engine::ObjectTemplate> m_destroyFxPrefab;
    bool m_inited = false;
};

/// The component of a fighter's body found on the object or above it, or null.
engine::Component* FindPersonMesh(engine::GameObject& object);

} // namespace game
