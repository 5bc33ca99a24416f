#include "ui/commands/ShowPanelCommand.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ContainerInjection.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "ui/commands/LoadPanelCommand.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/PanelLayer.h"
#include "ui/panels/UIPanel.h"

namespace ui {

ShowPanelCommand::ShowPanelCommand(std::string panelId, engine::Handle<engine::Camera> uiCamera,
                                   std::shared_ptr<UIPanelData> data,
                                   std::shared_ptr<engine::DiContainer> injectContainer, bool isInstanceAnim,
                                   std::shared_ptr<engine::AssetDatabase> assetsProvider,
                                   std::shared_ptr<UIManager> uiManager)
    : PanelCommand(std::move(panelId), nullptr), m_assetsProvider(std::move(assetsProvider)),
      m_uiManager(uiManager.get()), m_uiCamera(uiCamera), m_data(std::move(data)),
      m_container(std::move(injectContainer)), m_isInstanceAnim(isInstanceAnim) {}

void ShowPanelCommand::Merge(std::shared_ptr<UIPanelData> data,
                             std::shared_ptr<engine::DiContainer> injectContainer, bool isInstanceAnim) {
    if (UIPanel* panel = Panel()) {
        if (data) {
            panel->UpdatePanel(std::move(data));
        }
        return;
    }
    if (data) {
        m_data = std::move(data);
    }
    if (injectContainer) {
        m_container = std::move(injectContainer);
    }
    m_isInstanceAnim = isInstanceAnim;
}

void ShowPanelCommand::Start() {
    auto self = std::static_pointer_cast<ShowPanelCommand>(shared_from_this());
    LoadPanelTemplate(m_assetsProvider.get(), PanelId(),
                      [self](const engine::AssetOperationHandle& handle) { self->OnTemplateLoaded(handle); });
}

void ShowPanelCommand::OnTemplateLoaded(const engine::AssetOperationHandle& handle) {
    m_load = handle;
    if (Canceled()) {
        return;
    }
    const auto panelTemplate = handle.Status() == engine::AssetStatus::Succeeded
                                   ? handle.Result().As<engine::ObjectTemplate>()
                                   : nullptr;
    if (!panelTemplate) {
        engine::Log::Error("ShowPanelCommand '" + PanelId() +
                           "': the panel template did not load: " + handle.OperationException());
        Complete(false);
        return;
    }
    PanelLoadedEvent.Invoke();
    m_panelLoaded = true;
    if (!Canceled()) {
        Instantiate(*panelTemplate);
    }
}

void ShowPanelCommand::Instantiate(const engine::ObjectTemplate& panelTemplate) {
    UIManager* manager = m_uiManager.Get();
    const auto prototype = std::static_pointer_cast<UIPanel>(
        panelTemplate.FindRootPrototype(*engine::TypeRegistry::Instance().Find<UIPanel>()));
    if (manager == nullptr || !prototype) {
        engine::Log::Error("ShowPanelCommand '" + PanelId() + "'" + TemplateSource() + ": " +
                           (manager == nullptr ? "the UIManager is gone"
                                               : "the template root has no panel component (UIPanel)"));
        Complete(false);
        return;
    }
    PanelLayer* layer = manager->GetOrCreateLayer(prototype->GetPanelOrder());
    m_panelLayer = layer;
    engine::InstantiateSettings settings;
    settings.parent = layer != nullptr ? &layer->GetTransform() : nullptr;
    settings.onComponentCreated = engine::InjectFrom(m_container);
    engine::GameObject* instance = panelTemplate.Instantiate(settings);
    UIPanel* panel = instance != nullptr ? instance->GetComponent<UIPanel>() : nullptr;
    if (panel == nullptr) {
        engine::Log::Error("ShowPanelCommand '" + PanelId() + "': the panel could not be instantiated");
        engine::Object::Destroy(instance);
        Complete(false);
        return;
    }
    SetPanel(panel);
    if (auto* animator = instance->GetComponentInChildren<engine::Animator>()) {
        // The first pose applies before the first frame is drawn.
        animator->Update(0.0f);
    }
    if (layer != nullptr) {
        layer->AddPanel(*panel);
    }
    panel->SetPanelId(PanelId());
    panel->SetLayerObjects(layer != nullptr ? layer->Canvas() : nullptr,
                           layer != nullptr ? layer->CanvasScaler() : nullptr, m_uiCamera.Get());
    panel->Initialize(m_data);
    EveryFrame([this] { return CheckShown(); });
    panel->ShowPanel(m_isInstanceAnim);
}

std::string ShowPanelCommand::TemplateSource() const {
    const engine::CatalogEntry* entry =
        m_assetsProvider ? m_assetsProvider->Catalog().Find(PanelId()) : nullptr;
    return entry != nullptr ? " (" + entry->Key() + " from " + entry->file + ")" : std::string();
}

bool ShowPanelCommand::CheckShown() {
    UIPanel* panel = Panel();
    if (Canceled()) {
        DestroyInstance();
        return false;
    }
    if (panel == nullptr) {
        engine::Log::Error("ShowPanelCommand '" + PanelId() +
                           "': the panel was destroyed while it was shown");
        Complete(false);
        return false;
    }
    if (panel->State() == PanelState::Show) {
        Complete(true);
        return false;
    }
    return true;
}

void ShowPanelCommand::DestroyInstance() {
    UIPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    if (PanelLayer* layer = m_panelLayer.Get()) {
        layer->RemovePanel(*panel);
    }
    // Undo what Initialize and ShowPanel subscribed before the object goes.
    panel->DeInitialize();
    engine::Tween::KillByTarget(panel->GetGameObject().Lifetime());
    engine::Object::Destroy(&panel->GetGameObject());
    SetPanel(nullptr);
}

} // namespace ui
