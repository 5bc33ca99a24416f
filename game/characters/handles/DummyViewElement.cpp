/*
 * Keeps one screen marker in step with one pose handle. Init binds the marker to its handle and
 * subscribes to two sources: the signal bus for selection, which changes the sprite, and the
 * handle's own event for switching, which shows or hides the marker's object. The owner calls Tick
 * to move it. DeInit undoes both subscriptions and may be called repeatedly, as Init, the owner
 * and OnDestroy all use it.
 */
#include "game/characters/handles/DummyViewElement.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/handles/DummyController.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<DummyViewElement>("DummyViewElement").Base<engine::Behaviour>();
const auto kItemFields =
    engine::FieldRegistration<DummyViewElement::DummyViewElementItem>("DummyViewElementItem")
        .Field("PartType", &DummyViewElement::DummyViewElementItem::PartType)
        .Field("Sprite", &DummyViewElement::DummyViewElementItem::Sprite)
        .Field("SelectedSprite", &DummyViewElement::DummyViewElementItem::SelectedSprite);
const auto kFields = engine::FieldRegistration<DummyViewElement>("DummyViewElement")
                         .Field("m_image", &DummyViewElement::m_image)
                         .Field("m_defaultSprite", &DummyViewElement::m_defaultSprite)
                         .Field("m_defaultSelectedSprite", &DummyViewElement::m_defaultSelectedSprite)
                         .Field("m_dummyViewElementItem", &DummyViewElement::m_dummyViewElementItem);
} // namespace

void DummyViewElement::Init(DummyController* dummyController, engine::Camera* uiCamera,
                            engine::Camera* mainCamera, std::shared_ptr<engine::SignalBus> signalBus) {
    // Has to come before the assignments, because unsubscribing needs the old bus and the old
    // handle.
    DeInit();
    m_dummyController = dummyController;
    m_uiCamera = uiCamera;
    m_mainCamera = mainCamera;
    m_signalBus = std::move(signalBus);
    // Needs m_dummyController already set to find the part's sprite. Reading the selection now
    // covers a handle that was selected before the marker subscribed.
    SetupSprite(dummyController != nullptr && dummyController->IsSelected());
    const engine::Handle<DummyViewElement> self(this);
    if (m_signalBus) {
        m_selectionSubscription =
            m_signalBus->Subscribe<DummySignalData>([self](const DummySignalData& data) {
                if (self) {
                    self->OnDummyIsSelectedChanged(data);
                }
            });
    }
    if (dummyController != nullptr) {
        m_activeHandler = dummyController->OnActiveChanged.Add([self](bool isActive) {
            if (self) {
                self->OnActiveChanged(isActive);
            }
        });
    }
}

void DummyViewElement::DeInit() {
    if (m_signalBus && m_selectionSubscription != 0) {
        m_signalBus->TryUnsubscribe(m_selectionSubscription);
    }
    // Zero marks the subscription as gone, so the next DeInit skips it.
    m_selectionSubscription = 0;
    if (DummyController* handle = m_dummyController.Get(); handle != nullptr && m_activeHandler != 0) {
        handle->OnActiveChanged.Remove(m_activeHandler);
    }
    m_activeHandler = 0;
}

void DummyViewElement::OnDestroy() {
    DeInit();
}

void DummyViewElement::Tick() {
    DummyController* handle = m_dummyController.Get();
    const engine::Camera* mainCamera = m_mainCamera.Get();
    // The marker keeps its last position while the handle is off, and follows again once it is on.
    if (handle == nullptr || !handle->IsActive() || mainCamera == nullptr) {
        return;
    }
    const glm::vec3 viewport = mainCamera->WorldToViewportPoint(handle->GetTransform().Position());
    // Canvases are laid out in the UI's screen pixels whether or not a UI camera draws them, so the
    // handle's viewport point scales to that screen; the UI camera only says where the picture goes.
    const engine::Engine* engine = engine::Engine::Current();
    const engine::UiSystem* ui = engine != nullptr ? engine->FindSystem<engine::UiSystem>() : nullptr;
    // A viewport point of (0.5, 0.25) on a 1920 by 1080 UI screen gives (960, 270). Without a UI
    // system the camera's own screen point is used instead.
    const glm::vec2 position =
        ui != nullptr ? glm::vec2(viewport) * ui->ScreenSize()
                      : glm::vec2(mainCamera->WorldToScreenPoint(handle->GetTransform().Position()));
    GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void DummyViewElement::SetupSprite(bool isSelected) {
    engine::Image* image = m_image.Get();
    const DummyController* handle = m_dummyController.Get();
    if (image == nullptr) {
        return;
    }
    const DummyViewElementItem* found = nullptr;
    for (const DummyViewElementItem& item : m_dummyViewElementItem) {
        // The first item of the part wins; later items of the same part are ignored.
        if (handle != nullptr && item.PartType == handle->PartType()) {
            found = &item;
            break;
        }
    }
    // The item's Sprite decides for both states: when it is empty, the defaults are used even if
    // SelectedSprite is filled in.
    const std::string& sprite = found != nullptr && !found->Sprite.empty()
                                    ? (isSelected ? found->SelectedSprite : found->Sprite)
                                    : (isSelected ? m_defaultSelectedSprite : m_defaultSprite);
    // Passing the current size back keeps it the same when the sprite changes.
    image->SetSprite(sprite, image->SpriteSize());
}

void DummyViewElement::OnDummyIsSelectedChanged(const DummySignalData& signalData) {
    // The bus carries the selection signals of other handles too, so those not about this marker's
    // handle are dropped. The null check keeps a signal without a handle from matching a marker
    // whose handle is gone.
    if (signalData.dummyController != nullptr && signalData.dummyController == m_dummyController.Get()) {
        SetupSprite(signalData.isSelect);
    }
}

void DummyViewElement::OnActiveChanged(bool isActive) {
    // The subscription stays in place while the object is inactive, which is how the marker comes
    // back when the handle is switched on.
    GetGameObject().SetActive(isActive);
}

} // namespace game
