/*
 * Turns requests to show, hide, update, change, load and unload panels into command objects and
 * keeps the registry that those commands fill and empty. A show, hide or change builds its command
 * through a factory, attaches a Completed handler, lists the command as in progress and executes
 * it; on success the handler updates m_panels, runs the caller's action and raises the event.
 * Requests consult both the registry and the in-progress list, so repeated shows merge and
 * repeated hides are dropped. InjectDependencies has to run before the first request, since it
 * supplies the factories. Sorting layers live in a separate map and are created on demand.
 */
#include "ui/manager/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ContainerInjection.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/Layers.h"
#include "ui/manager/MetaUIPanels.h"
#include "ui/manager/UIPanels.h"
#include "ui/panels/PanelLayer.h"
#include "ui/panels/PanelSignals.h"

#include <set>

namespace ui {

namespace {

const auto kType = engine::TypeRegistration<UIManager>("UIManager")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
// The member pointers are taken outside the class, so these three fields have to stay public.
const auto kFields = engine::FieldRegistration<UIManager>("UIManager")
                         .Field("m_uiCamera", &UIManager::m_uiCamera)
                         .Field("m_startPanels", &UIManager::m_startPanels)
                         .Field("m_layersRoot", &UIManager::m_layersRoot);

/// The design size every layer scales from: a portrait phone screen.
constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

} // namespace

// Keeps the container only weakly, so the manager does not extend its life. ShowPanel and
// ChangePanel lock it when the caller brings no container, and pass on null if it has expired.
void UIManager::InjectDependencies(engine::DiContainer& container) {
    m_container = container.weak_from_this();
    m_loadPanelCommandFactory = container.Resolve<LoadPanelCommand::Factory>();
    m_showPanelCommandFactory = container.Resolve<ShowPanelCommand::Factory>();
    m_hidePanelCommandFactory = container.Resolve<HidePanelCommand::Factory>();
    m_unloadPanelCommandFactory = container.Resolve<UnloadPanelCommand::Factory>();
    m_changePanelCommandFactory = container.Resolve<ChangePanelCommand::Factory>();
    m_updatePanelCommandFactory = container.Resolve<UpdatePanelCommand::Factory>();
    m_signalBus = container.Resolve<engine::SignalBus>();
    // This assignment replaces the whole list, so providers have to be appended through
    // AddPathProvider after injection. The order is also the search order of GetPanelNameById: the
    // meta registry answers first.
    m_pathProviderTypes = {meta::UIPanels::Provider, UIPanels::Provider};
}

// Takes one of three paths: a panel in state Show gets an update command, a show still running
// takes in the new data, and anything else starts a new show. The result is therefore not always a
// ShowPanelCommand, and it is null when the needed factory is missing or yields nothing.
std::shared_ptr<PanelCommand> UIManager::ShowPanel(const std::string& panelGuid,
                                                   std::shared_ptr<UIPanelData> data,
                                                   std::shared_ptr<engine::DiContainer> injectContainer,
                                                   Action showAction, bool showInstance) {
    if (IsShow(panelGuid)) {
        // Only the data matters on this path; the container, showAction and showInstance are not
        // used.
        auto update = m_updatePanelCommandFactory
                          ? m_updatePanelCommandFactory->Create(Registered(panelGuid), data)
                          : nullptr;
        if (update) {
            RegisterCommand(update);
            update->Execute();
        }
        return update;
    }
    if (auto running = FindCommand<ShowPanelCommand>(panelGuid)) {
        // The panel shows once, with the latest data; every caller's action runs when it is shown.
        running->Merge(std::move(data), std::move(injectContainer), showInstance);
        if (showAction) {
            running->Completed.Add([showAction](framework::ICommand&, bool success) {
                if (success) {
                    showAction();
                }
            });
        }
        return running;
    }
    if (!injectContainer) {
        injectContainer = m_container.lock();
    }
    auto show = m_showPanelCommandFactory
                    ? m_showPanelCommandFactory->Create(panelGuid, m_uiCamera, std::move(data),
                                                        std::move(injectContainer), showInstance)
                    : nullptr;
    if (!show) {
        engine::Log::Error("UIManager: ShowPanel '" + panelGuid + "': no show command factory");
        return nullptr;
    }
    // The command may finish after the manager is destroyed, so the handler checks a handle
    // instead of capturing this. Registering comes first so that showAction and the EventPanelShow
    // listeners can already find the panel by its id.
    show->Completed.Add([self = Self(), panelGuid, showAction](framework::ICommand& command, bool success) {
        UIManager* manager = self.Get();
        if (!success || manager == nullptr) {
            return;
        }
        manager->Register(panelGuid, static_cast<PanelCommand&>(command).Panel());
        if (showAction) {
            showAction();
        }
        manager->EventPanelShow.Invoke(panelGuid);
    });
    // Listed before it executes, so another ShowPanel for the same id finds this command and
    // merges into it instead of starting a second show.
    RegisterCommand(show);
    show->Execute();
    if (m_signalBus) {
        m_signalBus->TryFire(StartShowPanelSignal{panelGuid});
    }
    return show;
}

// A hide already running for the id wins: a second call returns at once and its hideAction is not
// kept. Otherwise a running show is cancelled, and then the registered panel, if there is one,
// gets a hide command. A panel whose first show is still running has no registry entry yet, so the
// call ends after the cancel with no hide command, action or event.
void UIManager::HidePanel(const std::string& panelGuid, Action hideAction, bool hideInstance) {
    if (FindCommand<HidePanelCommand>(panelGuid)) {
        return;
    }
    if (auto show = FindCommand<ShowPanelCommand>(panelGuid)) {
        show->Cancel();
    }
    UIPanel* panel = Registered(panelGuid);
    if (panel == nullptr || !m_hidePanelCommandFactory) {
        return;
    }
    auto hide = m_hidePanelCommandFactory->Create(panel, hideInstance);
    if (!hide) {
        return;
    }
    hide->Completed.Add([self = Self(), panelGuid, hidden = engine::Handle<UIPanel>(panel),
                         hideAction](framework::ICommand&, bool success) {
        UIManager* manager = self.Get();
        if (!success || manager == nullptr) {
            return;
        }
        // A show of the same id may have registered a new instance while this one hid.
        manager->Unregister(panelGuid, hidden.Get());
        if (hideAction) {
            hideAction();
        }
        manager->EventPanelHide.Invoke(panelGuid);
    });
    RegisterCommand(hide);
    hide->Execute();
    // The signal carries the hide command itself, so a listener can wait for its completion.
    if (m_signalBus) {
        m_signalBus->TryFire(StartHidePanelSignal{panelGuid, hide});
    }
}

// Works on a registered panel whatever its state, while ShowPanel updates only one in state Show.
// An unknown id is ignored without a log.
void UIManager::UpdatePanel(const std::string& panelGuid, std::shared_ptr<UIPanelData> data) {
    UIPanel* panel = Registered(panelGuid);
    if (panel == nullptr || !m_updatePanelCommandFactory) {
        return;
    }
    if (auto update = m_updatePanelCommandFactory->Create(panel, std::move(data))) {
        RegisterCommand(update);
        update->Execute();
    }
}

// Only the panel to hide has to be registered; if it is not, the call ends quietly and
// changeAction does not run. One command covers both panels, and its handler raises
// EventPanelChange alone, not the show or hide event.
void UIManager::ChangePanel(const std::string& hidingPanelGuid, const std::string& showingPanelGuid,
                            std::shared_ptr<UIPanelData> data,
                            std::shared_ptr<engine::DiContainer> injectContainer, Action changeAction,
                            bool changeInstance) {
    UIPanel* hiding = Registered(hidingPanelGuid);
    if (hiding == nullptr || !m_changePanelCommandFactory) {
        return;
    }
    if (!injectContainer) {
        injectContainer = m_container.lock();
    }
    auto change = m_changePanelCommandFactory->Create(hiding, showingPanelGuid, m_uiCamera, std::move(data),
                                                      std::move(injectContainer), changeInstance);
    if (!change) {
        return;
    }
    change->Completed.Add([self = Self(), hidingPanelGuid, showingPanelGuid,
                           hidden = engine::Handle<UIPanel>(hiding),
                           changeAction](framework::ICommand& command, bool success) {
        UIManager* manager = self.Get();
        if (!success || manager == nullptr) {
            return;
        }
        // The new panel is registered first so that changeAction can look it up; the old entry
        // leaves only after the action has run.
        manager->Register(showingPanelGuid, static_cast<ChangePanelCommand&>(command).ShowingPanel());
        if (changeAction) {
            changeAction();
        }
        manager->Unregister(hidingPanelGuid, hidden.Get());
        manager->EventPanelChange.Invoke(hidingPanelGuid);
    });
    RegisterCommand(change);
    change->Execute();
}

// Loading leaves the registry and the in-progress list alone, so the handler needs no handle to
// the manager. Unlike the other requests' actions, onLoadAction also runs when the command fails,
// and receives the result.
void UIManager::LoadPanel(const std::string& panelGuid, std::function<void(bool)> onLoadAction) {
    auto load = m_loadPanelCommandFactory ? m_loadPanelCommandFactory->Create(panelGuid) : nullptr;
    if (!load) {
        engine::Log::Error("UIManager: LoadPanel '" + panelGuid + "': no load command factory");
        return;
    }
    load->Completed.Add([onLoadAction](framework::ICommand&, bool success) {
        if (onLoadAction) {
            onLoadAction(success);
        }
    });
    load->Execute();
}

void UIManager::UnloadPanel(const std::string& panelGuid) {
    UIPanel* panel = Registered(panelGuid);
    if (panel == nullptr) {
        engine::Log::Error("UIManager: UnloadPanel '" + panelGuid + "': the panel is not registered");
        return;
    }
    auto unload = m_unloadPanelCommandFactory ? m_unloadPanelCommandFactory->Create(panel) : nullptr;
    if (!unload) {
        return;
    }
    // The success flag is ignored: the entry is dropped however the unload ended, and no event is
    // raised.
    unload->Completed.Add(
        [self = Self(), panelGuid, unloaded = engine::Handle<UIPanel>(panel)](framework::ICommand&, bool) {
            if (UIManager* manager = self.Get()) {
                manager->Unregister(panelGuid, unloaded.Get());
            }
        });
    RegisterCommand(unload);
    unload->Execute();
}

// A registered panel in any other state gives false, which sends ShowPanel on to a merge or a new
// show instead of an update.
bool UIManager::IsShow(const std::string& panelGuid) const {
    const UIPanel* panel = Registered(panelGuid);
    return panel != nullptr && panel->State() == PanelState::Show;
}

// Null for an unknown id, and also for an entry whose panel object is already destroyed.
UIPanel* UIManager::TryGetPanel(const std::string& panelGuid) const {
    return Registered(panelGuid);
}

// Walks the providers in list order and returns the first match, so an id held by two registries
// takes its name from the earlier one.
std::optional<std::string> UIManager::GetPanelNameById(const std::string& panelId) const {
    for (const AssetPathProvider& provider : m_pathProviderTypes) {
        for (const PanelIdConstant& constant : provider.constants) {
            if (constant.id == panelId) {
                return std::string(constant.name);
            }
        }
    }
    engine::Log::Error("Not found PanelName by PanelId " + panelId);
    return std::nullopt;
}

// Callers have to handle null, which comes back when the template's instance carries no
// PanelLayer.
PanelLayer* UIManager::GetOrCreateLayer(int order) {
    if (PanelLayer* existing = FindLayer(order)) {
        return existing;
    }
    PanelLayer* layer = CreateLayer();
    if (layer == nullptr) {
        engine::Log::Error("UIManager: the layer template has no PanelLayer; panels of order " +
                           std::to_string(order) + " go under the manager");
        return nullptr;
    }
    layer->SetLayer(order);
    // This also overwrites a dead handle left under the same order, which FindLayer reports as
    // null. Two calls with order 10 give the same layer for as long as it lives.
    m_layers[order] = layer;
    return layer;
}

PanelLayer* UIManager::FindLayer(int order) const {
    const auto found = m_layers.find(order);
    return found != m_layers.end() ? found->second.Get() : nullptr;
}

void UIManager::TryDestroyLayer(PanelLayer& layer) {
    if (layer.HasPanel()) {
        return;
    }
    // Entries are matched by the layer they hold, not by order, and dead handles are swept out on
    // the way. The map holds only handles, so the layer is still alive for the Destroy call that
    // follows.
    std::erase_if(m_layers, [&](const auto& entry) { return entry.second.Get() == &layer || !entry.second; });
    engine::Object::Destroy(&layer.GetGameObject());
}

// The list's shared pointer keeps a command alive while it runs. The handler gets a weak pointer,
// because a strong one stored in the command's own Completed event would form a cycle. Call this
// before Execute, since removal from the list depends on hearing the completion.
void UIManager::RegisterCommand(const std::shared_ptr<PanelCommand>& command) {
    m_commandsInProgress.push_back(command);
    command->Completed.Add(
        [self = Self(), weak = std::weak_ptr<PanelCommand>(command)](framework::ICommand&, bool) {
            UIManager* manager = self.Get();
            const auto done = weak.lock();
            if (manager != nullptr && done) {
                // The local done keeps the command alive until this handler returns, even if the
                // list held the last other reference.
                std::erase(manager->m_commandsInProgress, done);
            }
        });
}

void UIManager::Awake() {
    // The UI camera draws only the UI layers, stacked over the game's camera; on its own (not in a
    // stack) it draws nothing, so it never shows the world a second time.
    if (engine::Camera* camera = m_uiCamera.Get()) {
        camera->SetRenderType(engine::CameraRenderType::Overlay);
        camera->SetCullingMask(engine::Layers::MaskOf(framework::Layers::UI_INDEX()) |
                               engine::Layers::MaskOf(framework::Layers::UI3D_INDEX()));
    }
}

// Requests the configured panels in list order, without data. Injection must have happened by now,
// or ShowPanel logs a missing factory for each id.
void UIManager::Start() {
    for (const std::string& panelId : m_startPanels) {
        ShowPanel(panelId);
    }
}

void UIManager::Update() {
    // Tick may show, hide or unload panels and so change m_panels, which would invalidate a loop
    // over it. The loop therefore runs over copied handles and checks each just before use: a
    // panel destroyed by an earlier Tick is skipped, and one registered meanwhile waits for the
    // next Update.
    std::vector<engine::Handle<UIPanel>> panels;
    panels.reserve(m_panels.size());
    for (const auto& [id, panel] : m_panels) {
        panels.push_back(panel);
    }
    for (const auto& panel : panels) {
        if (UIPanel* live = panel.Get()) {
            live->Tick();
        }
    }
}

// Works from a snapshot of the ids, because unloading changes the registry, and looks each one up
// again in case an earlier unload removed it. The set is emptied from its end, so the order is by
// descending id, not by registration: a, b, c unload as c, b, a.
void UIManager::OnDestroy() {
    std::set<std::string> ids;
    for (const auto& [id, panel] : m_panels) {
        ids.insert(id);
    }
    // No next frame comes for commands now, so the panels are unloaded here at once.
    while (!ids.empty()) {
        // Copied, not referenced, because the next line erases the element it comes from.
        const std::string id = *ids.rbegin();
        ids.erase(std::prev(ids.end()));
        if (UIPanel* panel = Registered(id)) {
            UnloadPanelCommand::UnloadNow(*panel, this);
            Unregister(id);
        }
    }
}

// Finds the oldest listed command of kind T for the panel. Completed ones are skipped, since a
// finished command stays in the list until its removal handler has run.
template <typename T>
std::shared_ptr<T> UIManager::FindCommand(const std::string& panelId) const {
    for (const auto& command : m_commandsInProgress) {
        auto typed = std::dynamic_pointer_cast<T>(command);
        if (typed && !typed->IsCompleted() && typed->PanelId() == panelId) {
            return typed;
        }
    }
    return nullptr;
}

UIPanel* UIManager::Registered(const std::string& panelId) const {
    for (const auto& [id, panel] : m_panels) {
        if (id == panelId) {
            return panel.Get();
        }
    }
    return nullptr;
}

// Keeps at most one entry per id. A known id gets its panel replaced in place and so keeps its
// position: with A and B registered, registering A again leaves A first.
void UIManager::Register(const std::string& panelId, UIPanel* panel) {
    for (auto& [id, held] : m_panels) {
        if (id == panelId) {
            held = panel;
            return;
        }
    }
    m_panels.emplace_back(panelId, panel);
}

// Without an expected panel, whatever is held under the id goes. With one, the entry goes if it
// holds that panel or its handle is dead.
void UIManager::Unregister(const std::string& panelId, const UIPanel* expected) {
    std::erase_if(m_panels, [&](const auto& entry) {
        return entry.first == panelId &&
               (expected == nullptr || entry.second.Get() == expected || !entry.second);
    });
}

// Prefers the template and otherwise builds a layer by hand, under m_layersRoot or, without one,
// under the manager itself. The sorting order is not set here; GetOrCreateLayer does that.
PanelLayer* UIManager::CreateLayer() {
    engine::Transform* parent = m_layersRoot ? m_layersRoot.Get() : &GetTransform();
    if (m_panelLayerTemplate) {
        engine::InstantiateSettings settings;
        settings.parent = parent;
        settings.onComponentCreated = engine::InjectFrom(m_container);
        engine::GameObject* instance = m_panelLayerTemplate->Instantiate(settings);
        return instance != nullptr ? instance->GetComponent<PanelLayer>() : nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("PanelLayer", parent);
    if (object == nullptr) {
        return nullptr;
    }
    // The cast relies on the object having been created with a RectTransform above.
    auto& rect = static_cast<engine::RectTransform&>(object->GetTransform());
    // Anchors from 0 to 1 with zero offsets stretch the layer over its whole parent.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.SetOffsetMin(glm::vec2(0.0f));
    rect.SetOffsetMax(glm::vec2(0.0f));
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<engine::GraphicRaycaster>();
    auto* layer = object->AddComponent<PanelLayer>();
    // No template has filled these fields, so they are wired to the new components by hand.
    layer->m_canvas = canvas;
    layer->m_canvasScaler = scaler;
    return layer;
}

// Returns copies, so a caller may hide or unload panels while walking the result.
std::vector<std::string> UIManager::ShownPanelIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, panel] : m_panels) {
        if (IsShow(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace ui
