/*
 * Switches one part of a target between its whole and broken looks, and reports contacts with a
 * fighter's body. Init sets the whole look and starts loading the break effect; DestroyPart later
 * swaps the looks and spawns the effect if it has arrived, and PlayExplosion then pushes the
 * debris. Solid and trigger contacts are brought to one form and meet in OnPersonTouch, which
 * raises EventPersonCollision when FindPersonMesh recognises the other object.
 */
#include "game/combat/final/FinalTargetPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "framework/assets/AssetsProvider.h"
#include "game/combat/final/FinalTargetsConfig.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<FinalTargetPart>("FinalTargetPart")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<FinalTargetPart>("FinalTargetPart")
                         .Field("m_anchorTransform", &FinalTargetPart::m_anchorTransform)
                         .Field("m_fxAnchorTransform", &FinalTargetPart::m_fxAnchorTransform)
                         .Field("m_defaultGroup", &FinalTargetPart::m_defaultGroup)
                         .Field("m_destroyGroup", &FinalTargetPart::m_destroyGroup)
                         .Field("m_destroyFXAssetReference", &FinalTargetPart::m_destroyFXAssetReference);

// An unassigned or destroyed group is skipped, so a part with just one of the two looks still
// works.
void SetActive(const engine::Handle<engine::Transform>& group, bool active) {
    if (engine::Transform* transform = group.Get()) {
        transform->GetGameObject().SetActive(active);
    }
}

} // namespace

engine::Component* FindPersonMesh(engine::GameObject& object) {
    // The type is looked up by its registered name, which spares this code a dependency on the
    // class. The result is stored on the first call, null included, so the type has to be
    // registered before then.
    static const engine::TypeInfo* const kPersonMesh = engine::TypeRegistry::Instance().Find("PersonMesh");
    if (kPersonMesh == nullptr) {
        return nullptr;
    }
    // The touched collider may sit deep in the fighter's hierarchy, so the search climbs from that
    // object to the root. The nearest match wins, and components whose type isn't registered are
    // passed over.
    for (engine::Transform* node = &object.GetTransform(); node != nullptr; node = node->Parent()) {
        engine::GameObject& owner = node->GetGameObject();
        for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
            engine::Component& component = owner.ComponentAt(i);
            const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(component));
            if (type != nullptr && type->IsA(*kPersonMesh)) {
                return &component;
            }
        }
    }
    return nullptr;
}

void FinalTargetPart::InjectDependencies(engine::DiContainer& container) {
    m_assetsProvider = container.TryResolve<framework::AssetsProvider>();
}

void FinalTargetPart::Init() {
    if (m_inited) {
        return;
    }
    // Set before the load starts, so further calls neither request the effect again nor turn a
    // broken part back into a whole one.
    m_inited = true;
    SetActive(m_destroyGroup, false);
    SetActive(m_defaultGroup, true);
    if (m_assetsProvider == nullptr || !m_destroyFXAssetReference.RuntimeKeyIsValid()) {
        return;
    }
    // The callback can run after this part is destroyed, so it holds a handle instead of the raw
    // pointer.
    const engine::Handle<FinalTargetPart> self(this);
    m_assetsProvider->ReferenceLoads().LoadAssetReferenceAsync(
        m_destroyFXAssetReference, [self](const engine::AssetObject& loaded) {
            // The part may be gone by the time the effect arrives.
            if (FinalTargetPart* part = self.Get()) {
                part->m_destroyFxPrefab = loaded.As<engine::ObjectTemplate>();
            }
        });
}

void FinalTargetPart::DestroyPart() {
    // The looks are swapped before the effect is checked, so a part breaks visibly even when its
    // effect is unset, still loading or has no anchor.
    SetActive(m_defaultGroup, false);
    SetActive(m_destroyGroup, true);
    engine::Transform* anchor = m_fxAnchorTransform.Get();
    if (m_destroyFxPrefab == nullptr || anchor == nullptr) {
        return;
    }
    engine::GameObject* effect = m_destroyFxPrefab->Instantiate(anchor);
    if (effect == nullptr) {
        return;
    }
    // Zeroing the local position and rotation puts the effect exactly on the anchor, whatever
    // offset its template was saved with.
    effect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    effect->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play(false);
    }
}

void FinalTargetPart::PlayExplosion() {
    engine::Transform* broken = m_destroyGroup.Get();
    if (broken == nullptr) {
        return;
    }
    // The force spreads from the group's own position, read once so that each piece is pushed from
    // the same point.
    const glm::vec3 centre = broken->Position();
    for (std::size_t i = 0; i < broken->ChildCount(); ++i) {
        engine::Rigidbody* body = broken->GetChild(i)->GetGameObject().GetComponent<engine::Rigidbody>();
        if (body == nullptr) {
            // Pieces with a body must come first among the children: with body, no body, body,
            // just the first one is pushed.
            break;
        }
        body->AddExplosionForce(kExplosionForce, centre, kExplosionRadius);
    }
}

void FinalTargetPart::ChangeView(float endValue, float duration,
                                 const FinalTargetsConfig& finalTargetsConfig) {
    engine::Transform* whole = m_defaultGroup.Get();
    if (whole == nullptr) {
        return;
    }
    for (engine::MeshRenderer* renderer :
         whole->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (engine::Material* material : renderer->GetMaterials()) {
            // Without a positive duration the value is written directly and no tween is created,
            // so the change is in place when the call returns.
            if (duration <= 0.0f) {
                material->SetFloat("MaskWeight", endValue);
                continue;
            }
            engine::Tween::To([material] { return material->GetFloat("MaskWeight"); },
                              [material](float value) { material->SetFloat("MaskWeight", value); }, endValue,
                              duration)
                .SetEase(finalTargetsConfig.EaseHighLighting())
                .SetTarget(renderer->Lifetime());
        }
    }
}

void FinalTargetPart::OnCollisionEnter(const engine::Collision& collision) {
    OnPersonTouch(collision);
}

void FinalTargetPart::OnTriggerEnter(engine::Collider& other) {
    // A trigger gives a collider and no contact data, so a Collision is assembled from it.
    // Listeners can count on these four fields; the rest keep their defaults.
    engine::Collision touch;
    touch.collider = &other;
    touch.rigidbody = other.AttachedRigidbody();
    touch.gameObject = &other.GetGameObject();
    touch.transform = &other.GetTransform();
    OnPersonTouch(touch);
}

void FinalTargetPart::OnPersonTouch(const engine::Collision& collision) {
    // FindPersonMesh takes a reference, so a contact without an object has to stop here.
    if (collision.gameObject == nullptr) {
        return;
    }
    // Touches by anything without the fighter's component, such as debris or scenery, end here
    // without an event.
    if (engine::Component* personMesh = FindPersonMesh(*collision.gameObject)) {
        EventPersonCollision.Invoke(*this, collision, personMesh);
    }
}

void FinalTargetPart::OnDestroy() {
    m_destroyFxPrefab.reset();
}

} // namespace game
