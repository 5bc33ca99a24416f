/*
 * Creates and runs the screen markers for the player's pose handles. ShowWidget starts the
 * template load once and builds the markers when it is done, either directly or through
 * OnViewLoad. InitElements clears the old markers before making new ones, Update ticks them, and
 * hiding or destroying the widget removes them. The load outlives a hide, so showing the widget
 * again reuses the template.
 */
#include "game/characters/handles/DummyView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CamerasManager.h"
#include "game/characters/Player.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/handles/DummyViewElement.h"
#include "game/characters/ik/IKController.h"
#include "ui/manager/UIManager.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<DummyView>("DummyView")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<DummyView>("DummyView")
                         .Field("m_viewReference", &DummyView::m_viewReference)
                         .Field("m_viewParentTransform", &DummyView::m_viewParentTransform);
} // namespace

void DummyView::InjectDependencies(engine::DiContainer& container) {
    // A service the container lacks leaves its pointer null; InitElements checks the player, UI
    // manager and camera manager before using them.
    m_player = container.TryResolve<Player>();
    m_uiManager = container.TryResolve<ui::UIManager>();
    m_camerasManager = container.TryResolve<CamerasManager>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
}

void DummyView::ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) {
    ui::UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    if (!m_viewLoad.IsValid()) {
        if (!m_viewReference.RuntimeKeyIsValid()) {
            engine::Log::Error("ERROR: DummyView: ShowWidget: '" + Name() + "' has no marker template");
            return;
        }
        engine::AssetReference load = m_viewReference; // copies share one load
        m_viewLoad = load.LoadAssetAsync<engine::ObjectTemplate>();
    }
    if (m_viewLoad.IsDone()) {
        InitElements();
        return;
    }
    // An id of 0 means no callback is waiting. The check keeps a widget shown, hidden and shown
    // again during one load from registering twice.
    if (m_viewLoadHandler == 0) {
        m_viewLoadHandler = m_viewLoad.Completed().Add(
            [self = engine::Handle<DummyView>(this)](const engine::AssetOperationHandle&) {
                if (self) {
                    self->OnViewLoad();
                }
            });
    }
}

void DummyView::OnViewLoad() {
    m_viewLoad.Completed().Remove(m_viewLoadHandler);
    m_viewLoadHandler = 0;
    // The widget may have been hidden while the template loaded, and hiding doesn't cancel the
    // callback; markers are then left to the next ShowWidget.
    if (IsShowed().Value()) {
        InitElements();
    }
}

void DummyView::InitElements() {
    // Runs before the checks below, so a missing template or controller leaves no markers instead
    // of outdated ones.
    DestroyElements();
    const std::shared_ptr<engine::ObjectTemplate> marker =
        m_viewLoad.IsDone() ? m_viewLoad.Result() : nullptr;
    const IKController* controller = m_player ? m_player->IkController() : nullptr;
    if (marker == nullptr || controller == nullptr) {
        return;
    }
    engine::Camera* uiCamera = m_uiManager ? m_uiManager->UiCamera() : nullptr;
    engine::Camera* gameCamera = m_camerasManager ? m_camerasManager->GameCamera() : nullptr;
    if (gameCamera == nullptr) {
        gameCamera = engine::Camera::Main();
    }
    for (const engine::Handle<DummyController>& handle : controller->DummyControllers()) {
        DummyController* dummy = handle.Get();
        // A handle that is off now gets no marker, and switching it on later doesn't add one until
        // InitElements runs again.
        if (dummy == nullptr || !dummy->IsActive()) {
            continue;
        }
        engine::GameObject* instance = marker->Instantiate(m_viewParentTransform.Get(), false);
        if (instance == nullptr) {
            continue;
        }
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&instance->GetTransform())) {
            // Centres the marker on its anchor until its first Tick places it over the handle.
            rect->SetAnchoredPosition(glm::vec2(0.0f));
        }
        if (auto* element = instance->GetComponent<DummyViewElement>()) {
            element->Init(dummy, uiCamera, gameCamera, m_signalBus);
            m_elements.emplace_back(element);
        }
    }
}

void DummyView::HideWidget(bool immediate) {
    ui::UiAnimatedWidget::HideWidget(immediate);
    DestroyElements();
}

void DummyView::DestroyElements() {
    for (const engine::Handle<DummyViewElement>& element : m_elements) {
        if (DummyViewElement* marker = element.Get()) {
            // Unhooking comes first, so switching the handle on can't reactivate a marker that is
            // being removed.
            marker->DeInit();
            marker->GetGameObject().SetActive(false);
            engine::Object::Destroy(&marker->GetGameObject());
        }
    }
    m_elements.clear();
}

void DummyView::Update() {
    // Going backwards makes erasing harmless to the walk: with three markers and the middle one
    // gone, index 2 is ticked, index 1 erased, and index 0 is still next. An empty list ends at
    // the first test, before the unsigned index is used.
    for (std::size_t i = m_elements.size(); i-- > 0;) {
        if (DummyViewElement* marker = m_elements[i].Get()) {
            marker->Tick();
        } else {
            m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void DummyView::OnDestroy() {
    // Takes back a callback still waiting on the load before the markers and the template
    // reference are let go.
    if (m_viewLoadHandler != 0) {
        m_viewLoad.Completed().Remove(m_viewLoadHandler);
        m_viewLoadHandler = 0;
    }
    DestroyElements();
    if (m_viewReference.IsValid()) {
        m_viewReference.ReleaseAsset();
    }
}

} // namespace game
