/*
 * Runs the home screen that stands in front of the loaded level. ShowPanel locks the buttons and
 * starts a routine that waits for the level object, and for its characters on a fight level,
 * before FinishShow unlocks the buttons and attaches the listeners. Pressing start locks the
 * buttons again and completes the running state. HidePanel undoes the show: it stops the routine,
 * hides the widgets and removes the listeners. Listener and subscription ids use 0 for none, which
 * lets show and hide repeat without doubling anything.
 */
#include "game/ui/CustomMenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Button.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/modules/ModulesController.h"
#include "framework/profile/User.h"
#include "game/characters/Enemy.h"
#include "game/characters/Player.h"
#include "game/levels/FightLevelInfo.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/IStateComplete.h"
#include "game/ui/PanelIds.h"
#include "game/ui/stats/StatsManager.h"
#include "publisher/adapter/TQZXManager.h"
#include "ui/commands/HidePanelCommand.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/PanelSignals.h"
#include "ui/transition/TransactPanel.h"
#include "ui/widgets/ButtonWidget.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomMenuPanel>("CustomMenuPanel")
                       .FullName("Quarn.GameCore.UI.CustomMenuPanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
// A value set in the scene for m_isShowRateUs lasts only until FinishShow, which assigns the flag
// on every show.
const auto kFields = engine::FieldRegistration<CustomMenuPanel>("CustomMenuPanel")
                         .Field("m_statsManager", &CustomMenuPanel::m_statsManager)
                         .Field("m_shopButtonWidget", &CustomMenuPanel::m_shopButtonWidget)
                         .Field("m_fortuneWheelButtonWidget", &CustomMenuPanel::m_fortuneWheelButtonWidget)
                         .Field("m_gameEventButtonWidget", &CustomMenuPanel::m_gameEventButtonWidget)
                         .Field("m_zonesWidget", &CustomMenuPanel::m_zonesWidget)
                         .Field("m_settingButton", &CustomMenuPanel::m_settingButton)
                         .Field("m_startButtonWidget", &CustomMenuPanel::m_startButtonWidget)
                         .Field("m_isShowRateUs", &CustomMenuPanel::m_isShowRateUs);

void SetWidgetActive(const engine::Handle<ui::ButtonWidget>& widget, bool active) {
    if (widget) {
        widget->GetGameObject().SetActive(active);
    }
}

// Plays the widget's own hide and then switches its object off, so showing it again after this
// takes an active object as well as ShowWidget. An empty handle is skipped.
void HideWidget(const engine::Handle<ui::ButtonWidget>& widget) {
    if (widget) {
        widget->HideWidget(true);
        widget->GetGameObject().SetActive(false);
    }
}

// May return null, so each caller checks the result before using it.
publisher::TQZXManager* Adapter() {
    return publisher::TQZXManager::Instance();
}

} // namespace

void CustomMenuPanel::InjectDependencies(engine::DiContainer& container) {
    UiPanel::InjectDependencies(container);
    GameDataModel = container.TryResolve<framework::GameDataModel>();
    User = container.TryResolve<framework::User>();
    m_stateComplete = container.TryResolve<IStateComplete>();
    m_modulesController = container.TryResolve<framework::ModulesController>();
    m_gameCoreConfig = container.TryResolve<GameCoreConfig>();
}

int CustomMenuPanel::CurrentLevelIndex() const {
    // Without a user the index falls back to 0, which also keeps the shop button away as on the
    // first level.
    return User != nullptr ? User->Data().CurrentLevelIndex.Value() : 0;
}

void CustomMenuPanel::OnEnable() {
    UiPanel::OnEnable();
    if (publisher::TQZXManager* adapter = Adapter()) {
        adapter->OnShowZx();
        adapter->ShowAdBanner();
    }
}

void CustomMenuPanel::OnDisable() {
    // Also ends the hold on the coins panel when the object is disabled without HidePanel. A
    // second release does nothing, because the id is already 0.
    KeepCoinsPanel(false);
    if (publisher::TQZXManager* adapter = Adapter()) {
        adapter->OnHideZx();
    }
    UiPanel::OnDisable();
}

void CustomMenuPanel::ShowPanel(bool showInstance) {
    if (publisher::TQZXManager* adapter = Adapter()) {
        adapter->OnTjCustom("app_home_show");
    }
    UiPanel::ShowPanel(showInstance);
    KeepCoinsPanel(true);
    SetWidgetActive(m_startButtonWidget, true);
    // The buttons stay off until the level behind the panel stands ready.
    SetButtonsInteractable(false);
    // A show that follows another without a hide must not leave two routines running, or
    // FinishShow would run twice.
    m_showRoutine.Stop();
    m_showRoutine = StartRoutine(ShowRoutine());
}

engine::Routine CustomMenuPanel::ShowRoutine() {
    // Polls once per frame without a time limit; until a level object appears, only stopping the
    // routine ends the wait.
    while (CurrentLevelObject(GameDataModel.get()) == nullptr) {
        co_await engine::NextFrame();
    }
    // Read once and passed on to FinishShow, so the later shop decision still holds if the level
    // object changes during the waits below.
    const bool fightLevel = CurrentLevelObject(GameDataModel.get())->IsFightLevel();
    if (!fightLevel) {
        HideWidget(m_shopButtonWidget);
    } else {
        // The object is fetched anew on each pass because the level can go away between frames. In
        // that case the loop ends, SetupPersonLabels finds no level and returns, and FinishShow
        // still unlocks the panel.
        while (CurrentLevelObject(GameDataModel.get()) != nullptr &&
               !CurrentLevelObject(GameDataModel.get())->ArePersonsPlaced()) {
            co_await engine::NextFrame();
        }
        // Index 0 is the first level, where the shop is not offered; it appears from index 1 on.
        if (CurrentLevelIndex() > 0 && m_shopButtonWidget) {
            m_shopButtonWidget->ShowWidget(nullptr, false);
        }
        SetupPersonLabels();
    }
    FinishShow(fightLevel);
}

void CustomMenuPanel::SetupPersonLabels() {
    // The cast gives null both for no level and for a level of another class, and then no labels
    // are set up.
    auto* level = dynamic_cast<FightLevelInfo*>(CurrentLevelObject(GameDataModel.get()));
    StatsManager* labels = m_statsManager.Get();
    if (level == nullptr || labels == nullptr) {
        return;
    }
    std::vector<IStats*> persons;
    if (Player* player = level->GetPlayer()) {
        persons.push_back(player);
    }
    // Enemies follow the player in the level's own order, and handles whose enemy is gone are
    // skipped.
    for (const engine::Handle<Enemy>& enemy : level->Enemies()) {
        if (Enemy* person = enemy.Get()) {
            persons.push_back(person);
        }
    }
    const ui::UIManager* manager = Manager();
    labels->Setup(persons, manager != nullptr ? manager->UiCamera() : nullptr);
}

// Runs once the level is ready and opens the panel for input. It attaches only listeners that are
// not attached yet, so it can run again before a hide.
void CustomMenuPanel::FinishShow(bool fightLevel) {
    SetButtonsInteractable(true);
    m_isShowRateUs = false;
    ui::UIManager* manager = Manager();
    auto* transact =
        manager != nullptr ? manager->TryGetPanel<ui::TransactPanel>(PanelIds::TransactPanel) : nullptr;
    // While the transition panel still covers the screen, the coins panel waits for its opening
    // animation to finish. Otherwise the coins panel is shown right away.
    if (transact != nullptr && manager->IsShow(PanelIds::TransactPanel) && transact->IsShow()) {
        // Kept so that HidePanel can remove the listener if the menu closes before the animation
        // ends.
        m_transact = transact;
        if (m_transactListener == 0) {
            m_transactListener = transact->EventOpenAnimationFinished.Add(
                [this](ui::TransactPanel& panel) { OnTransactOpenAnimationFinished(panel); });
        }
    } else {
        ShowCoinsPanel();
        m_isShowRateUs = true;
    }
    // A bonus level behind the panel keeps the shop away, whatever the level index.
    if (fightLevel && CurrentLevelIndex() > 0 && m_shopButtonWidget) {
        // An earlier HidePanel may have left the object inactive, so it is switched on before the
        // widget is shown.
        SetWidgetActive(m_shopButtonWidget, true);
        m_shopButtonWidget->ShowWidget(nullptr, false);
    }
    // The wheel's and the event's modules are not part of this game yet: their buttons stay hidden.
    HideWidget(m_fortuneWheelButtonWidget);
    HideWidget(m_gameEventButtonWidget);
    if (GameDataModel != nullptr) {
        GameDataModel->Data().IsFirstEnter = false;
    }
    if (m_settingButton && m_settingListener == 0) {
        // The handler captures nothing and looks the adapter up at each click, so it works with
        // whichever instance exists then.
        m_settingListener = m_settingButton->OnClick.Add([] {
            if (publisher::TQZXManager* adapter = Adapter()) {
                adapter->ShowSettingPanel();
            }
        });
    }
    if (publisher::TQZXManager* adapter = Adapter()) {
        adapter->isGameBegin = false;
    }
    if (m_zonesWidget) {
        m_zonesWidget->SetActive(true);
    }
    if (m_shopButtonWidget && m_shopListener == 0) {
        // The listener only locks the buttons; FinishShow unlocks them at the next show.
        m_shopListener = m_shopButtonWidget->AddListener([this] { SetButtonsInteractable(false); });
    }
    if (m_startButtonWidget && m_startListener == 0) {
        m_startListener = m_startButtonWidget->AddListener([this] { OnStartGame(); });
    }
    if (m_transactListener == 0) {
        TryShowRateUs();
    }
}

void CustomMenuPanel::OnTransactOpenAnimationFinished(ui::TransactPanel& transact) {
    // Removing itself makes the listener fire once per show, and the cleared id lets the next
    // FinishShow add it again.
    transact.EventOpenAnimationFinished.Remove(m_transactListener);
    m_transactListener = 0;
    TryShowRateUs();
    ShowCoinsPanel();
}

void CustomMenuPanel::ShowCoinsPanel() {
    // The check avoids showing the coins panel a second time when another screen has left it up.
    if (ui::UIManager* manager = Manager(); manager != nullptr && !manager->IsShow(PanelIds::CoinsPanel)) {
        manager->ShowPanel(PanelIds::CoinsPanel);
    }
}

// While kept, the coins panel stays up because each signal that starts hiding it has its command
// cancelled. Calling it twice with the same value changes nothing, and without a signal bus there
// is no hold at all.
void CustomMenuPanel::KeepCoinsPanel(bool keep) {
    const std::shared_ptr<engine::SignalBus>& bus = SignalBus();
    if (bus == nullptr) {
        return;
    }
    if (!keep) {
        if (m_coinsHideSubscription != 0) {
            bus->TryUnsubscribe(m_coinsHideSubscription);
        }
        m_coinsHideSubscription = 0;
        return;
    }
    if (m_coinsHideSubscription == 0) {
        m_coinsHideSubscription =
            bus->Subscribe<ui::StartHidePanelSignal>([](const ui::StartHidePanelSignal& signal) {
                if (signal.PanelId == PanelIds::CoinsPanel && signal.Command != nullptr) {
                    signal.Command->Cancel();
                }
            });
    }
}

void CustomMenuPanel::TryShowRateUs() {
    // The offer needs a completed level behind this menu, the config switch and the modules
    // controller; if one is missing, nothing is shown.
    if (m_isShowRateUs && Data() != nullptr && Data()->LevelCompleted && m_gameCoreConfig != nullptr &&
        m_gameCoreConfig->ShowRateUs && m_modulesController != nullptr) {
        m_modulesController->TryShowModule("RateUsModule");
    }
}

void CustomMenuPanel::SetButtonsInteractable(bool interactable) {
    // The settings button is not in this group, so locking the others leaves it usable.
    for (const auto* widget :
         {&m_shopButtonWidget, &m_fortuneWheelButtonWidget, &m_gameEventButtonWidget, &m_startButtonWidget}) {
        if (*widget) {
            (*widget)->SetInteractable(interactable);
        }
    }
}

bool CustomMenuPanel::ButtonsInteractable() const {
    // The start button stands for the whole group, since SetButtonsInteractable switches them
    // together. With no start button the answer is false, and the click handlers do nothing.
    return m_startButtonWidget && m_startButtonWidget->IsInteractable();
}

void CustomMenuPanel::OnStartGame() {
    // A second press finds the buttons already off, so one show starts at most one level.
    if (!ButtonsInteractable()) {
        return;
    }
    SetButtonsInteractable(false);
    // The level's screens take the counter down as they need.
    KeepCoinsPanel(false);
    if (publisher::TQZXManager* adapter = Adapter()) {
        // The adapter is given the level number counted from 1, so index 0 is sent as 1.
        adapter->OnTjStartLevel(CurrentLevelIndex() + 1);
        adapter->isGameBegin = true;
    }
    if (m_stateComplete != nullptr) {
        // Comes last because completing the state can lead to HidePanel, and the locking and
        // adapter calls must be done by then.
        m_stateComplete->OnStateComplete();
    }
}

void CustomMenuPanel::OnGameEventClick() {
    if (!ButtonsInteractable()) {
        return;
    }
    SetButtonsInteractable(false);
    if (m_zonesWidget) {
        // The zones come back in FinishShow at the next show.
        m_zonesWidget->SetActive(false);
    }
}

void CustomMenuPanel::HidePanel(bool hideInstance) {
    // Released before the base hide, so that a request to hide the coins panel during it is no
    // longer cancelled.
    KeepCoinsPanel(false);
    UiPanel::HidePanel(hideInstance);
    // If the menu closes while the routine still waits for the level, FinishShow must not run on a
    // hidden panel and attach its listeners.
    m_showRoutine.Stop();
    SetWidgetActive(m_startButtonWidget, false);
    if (StatsManager* labels = m_statsManager.Get()) {
        labels->Dispose();
    }
    HideWidget(m_shopButtonWidget);
    HideWidget(m_fortuneWheelButtonWidget);
    HideWidget(m_gameEventButtonWidget);
    if (m_zonesWidget) {
        m_zonesWidget->SetActive(false);
    }
    // Each listener is removed only if its widget still exists, but the id is cleared either way,
    // so the next FinishShow attaches exactly one.
    if (m_shopButtonWidget && m_shopListener != 0) {
        m_shopButtonWidget->RemoveListener(m_shopListener);
    }
    m_shopListener = 0;
    if (m_startButtonWidget && m_startListener != 0) {
        m_startButtonWidget->RemoveListener(m_startListener);
    }
    m_startListener = 0;
    if (m_settingButton && m_settingListener != 0) {
        m_settingButton->OnClick.Remove(m_settingListener);
    }
    m_settingListener = 0;
    // The listener captures this panel, so it must not stay on the transition panel after the menu
    // is hidden.
    if (m_transact && m_transactListener != 0) {
        m_transact->EventOpenAnimationFinished.Remove(m_transactListener);
    }
    m_transactListener = 0;
}

} // namespace game
