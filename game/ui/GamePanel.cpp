/*
 * Drives the fight screen from weapon choice to level end: it shows the weapon row, then the start
 * button, and after the run either the catapult bar or the continue and coin buttons. Outside code
 * steps it through the Show and Hide methods and hears back through EventWeaponSetSelected and
 * EventContinueBtnClicked. Rewarded videos go through ShowRewarded, which grants the reward in a
 * callback, so state may have moved on by then. Listener ids double as "already hooked" flags,
 * with 0 meaning none; what Initialize and ShowContinueButton hook is undone in DeInitialize, and
 * what ShowPanel and ShowWeaponsWidget subscribe is undone in HidePanel.
 */
#include "game/ui/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/SilhouetteCamerasManager.h"
#include "game/characters/Enemy.h"
#include "game/characters/Player.h"
#include "game/characters/handles/DummyView.h"
#include "game/combat/WeaponsWidget.h"
#include "game/combat/final/CatapultPowerBar.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameSignals.h"
#include "game/ui/PanelIds.h"
#include "game/ui/SilhouetteWidget.h"
#include "publisher/adapter/TQZXManager.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/CustomAnnouncerWidget.h"

namespace game {
namespace {

// Registration happens while the program's statics are initialised; no function in the panel
// triggers it.
const auto kType = engine::TypeRegistration<GamePanel>("GamePanel")
                       .FullName("Quarn.GameCore.UI.GamePanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
// The registered name and the member pointer are given separately, so renaming a member in C++
// does not change the name it is registered under.
const auto kFields =
    engine::FieldRegistration<GamePanel>("GamePanel")
        .Field("m_dummyView", &GamePanel::m_dummyView)
        .Field("m_startButton", &GamePanel::m_startButton)
        .Field("m_powerButton", &GamePanel::m_powerButton)
        .Field("m_randomButton", &GamePanel::m_randomButton)
        .Field("m_weaponsWidget", &GamePanel::m_weaponsWidget)
        .Field("m_continueButtonWidget", &GamePanel::m_continueButtonWidget)
        .Field("m_coinButton", &GamePanel::m_coinButton)
        .Field("m_catapultPowerBar", &GamePanel::m_catapultPowerBar)
        .Field("m_customAnnouncerWidget", &GamePanel::m_customAnnouncerWidget)
        .Field("m_damagingObjectsSilhouetteWidget", &GamePanel::m_damagingObjectsSilhouetteWidget)
        .Field("m_enemySilhouetteWidgets", &GamePanel::m_enemySilhouetteWidgets)
        .Field("m_guideText", &GamePanel::m_guideText)
        .Field("m_powerPopText", &GamePanel::m_powerPopText)
        .Field("m_videoGetCoin", &GamePanel::m_videoGetCoin)
        .Field("m_videoGetPower", &GamePanel::m_videoGetPower)
        .Field("m_continueGetCoin", &GamePanel::m_continueGetCoin)
        .Field("m_continueGetPower", &GamePanel::m_continueGetPower)
        .Field("m_GetPowerTitle", &GamePanel::m_GetPowerTitle)
        .Field("m_getWeaponPanel", &GamePanel::m_getWeaponPanel)
        .Field("m_getWeaponIcon", &GamePanel::m_getWeaponIcon)
        .Field("m_videoGetWeaponButton", &GamePanel::m_videoGetWeaponButton)
        .Field("m_continueGetWeaponButton", &GamePanel::m_continueGetWeaponButton);

constexpr int kCoinsForVideo = 200;
// Twice what the plain continue button gives, which is one power pop.
constexpr int kPowerPopsForVideo = 2;

// An unset handle is skipped, so callers pass scene fields without testing them first. Being a
// plain function, this overload wins over the template below for game object handles.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// Switches the whole game object the component sits on, not just the component, so anything else
// on that object goes on or off with it.
template <typename T>
void SetActive(const engine::Handle<T>& component, bool active) {
    if (T* target = component.Get()) {
        target->GetGameObject().SetActive(active);
    }
}

void HideButtonWidget(const engine::Handle<ui::ButtonWidget>& widget) {
    if (ui::ButtonWidget* button = widget.Get()) {
        button->HideWidget(true);
        button->GetGameObject().SetActive(false);
    }
}

// Hands the button's game object to the adapter along with the placement, unlike IsAdReady, which
// only asks for a yes or no. Without an adapter the button keeps the state it had.
void CheckAdReady(const char* placement, const engine::Handle<engine::Button>& button) {
    if (const publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
        adapter != nullptr && button) {
        adapter->CheckAdReady(placement, &button->GetGameObject());
    }
}

// No adapter counts as not ready, so in that case OnEnable switches the power and coin buttons off
// and makes no weapon offer, and ShowContinueButton shows the continue button without a delay.
bool IsAdReady(const char* placement) {
    const publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    return adapter != nullptr && adapter->CheckAdReady(placement);
}

// Takes the handle by value and tests it after the wait, because the text may be gone five seconds
// later. On later levels the routine still waits but then does nothing.
engine::Routine GuideRoutine(engine::Handle<engine::Text> guide, bool firstLevel) {
    co_await engine::WaitForSeconds(5.0f);
    if (firstLevel && guide) {
        guide->GetGameObject().SetActive(true);
    }
}

// Lets the coin button stand alone for three seconds before the plain continue button joins it.
// HideContinueButton stops this routine, so hiding after two seconds means the button does not pop
// up at three.
engine::Routine DelayedContinue(engine::Handle<ui::ButtonWidget> button) {
    co_await engine::WaitForSeconds(3.0f);
    if (button) {
        button->GetGameObject().SetActive(true);
        button->ShowWidget(nullptr, false);
    }
}

} // namespace

void GamePanel::InjectDependencies(engine::DiContainer& container) {
    UIPanel::InjectDependencies(container);
    // These are optional lookups and may leave null pointers, which is why the methods below test
    // each service before using it.
    GameDataModel = container.TryResolve<framework::GameDataModel>();
    User = container.TryResolve<framework::User>();
    m_gameConfig = container.TryResolve<GameConfig>();
    m_camerasManager = container.TryResolve<game::CamerasManager>();
    m_store = container.TryResolve<engine::KeyValueStore>();
    Player = container.TryResolve<game::Player>();
}

// Without a user the index reads 0, which the callers treat as the first level.
int GamePanel::CurrentLevelIndex() const {
    return User != nullptr ? User->Data().CurrentLevelIndex.Value() : 0;
}

// A true result also proves that User is set; OnContinueBtnClicked relies on this when it uses
// User without a test of its own.
bool GamePanel::CanEarnPowerPop() const {
    return User != nullptr && User->Data().CanGetPowerPop();
}

// With no current level object the level counts as a normal one, so the weapon choice and the
// start button are still offered.
bool GamePanel::IsBonusLevel() const {
    const AbstractCustomLevelInfo* level = CurrentLevelObject(GameDataModel.get());
    return level != nullptr && level->IsBonusLevel();
}

// The store has priority when there is one; the member is the fallback for running without it.
// SetPowerPopCount writes both, so change the count through it and not through the member.
int GamePanel::PowerPopCount() const {
    return m_store != nullptr ? m_store->GetInt(PowerPopCountKey, 0) : powerPopCount;
}

void GamePanel::SetPowerPopCount(int value) {
    if (m_store != nullptr) {
        m_store->SetInt(PowerPopCountKey, value);
    }
    powerPopCount = value;
}

void GamePanel::OnEnable() {
    UIPanel::OnEnable();
    const int level = CurrentLevelIndex();
    // Level indexes 0 and 1 start with the random draw off; from index 2 on it is shown, except on
    // a bonus level.
    SetActive(m_randomButton, level > 1 && !IsBonusLevel());
    if (level > 0) {
        CheckAdReady("dj_mfzs", m_randomButton);
    }
    SetActive(m_guideText, false);
    // Stops the previous wait first, so that enabling the panel twice within five seconds does not
    // leave two routines running.
    m_guideRoutine.Stop();
    m_guideRoutine = StartRoutine(GuideRoutine(m_guideText, level <= 0));
    if (!IsAdReady("box_mfzs")) {
        SetActive(m_powerButton, false);
    }
    if (!IsAdReady("buff_mfzs")) {
        SetActive(m_coinButton, false);
    }
    publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    // Read into a local before the flag is cleared at the end of this method. A failure therefore
    // suppresses the weapon offer for one enable, and the next one may offer again.
    const bool failed = adapter != nullptr && adapter->isFailed;
    // Holds the weapon on offer until the gift video pays out. It is cleared on each enable so
    // that an earlier offer cannot be equipped later, and null keeps the offer panel closed.
    wsic = nullptr;
    if (User != nullptr && User->Data().CanShowWeapon() && IsAdReady("gift_mfzs") && !failed &&
        m_weaponsWidget) {
        // Runs last in the chain of conditions, so a weapon is drawn and the icon passed on only
        // when the offer can really be made.
        wsic = m_weaponsWidget->GetRandomWeaponWithStart(m_getWeaponIcon.Get());
    }
    SetActive(m_getWeaponPanel, wsic != nullptr);
    if (adapter != nullptr) {
        adapter->isFailed = false;
    }
}

// Puts the panel in its state before the weapon choice, with the start, continue, power and coin
// buttons and the weapon row all off. On a bonus level it goes straight to the run instead.
void GamePanel::Initialize(std::shared_ptr<ui::UIPanelData> data) {
    UIPanel::Initialize(std::move(data));
    if (CurrentLevelIndex() <= 0) {
        // The first level resets the count to one. OnWeaponSelected offers the power button only
        // above index 0, so this pop is first usable on the level at index 1, where the label
        // reads "1" if none were earned in between.
        SetPowerPopCount(1);
    }
    HideButtonWidget(m_startButton);
    HideButtonWidget(m_continueButtonWidget);
    SetActive(m_powerButton, false);
    SetActive(m_coinButton, false);
    // The weapon row waits hidden for the player's turn to pose; a bonus level never offers it.
    SetActive(m_weaponsWidget, false);
    if (IsBonusLevel()) {
        SetActive(m_randomButton, false);
        // A bonus level has no weapon to choose, so the start is triggered here. The early return
        // also leaves the start, power, random and gift buttons without listeners.
        OnStartButtonClick();
        return;
    }
    HideCatapultBar();
    // The choice waits, off, until the enemies have posed (ShowWeaponsWidget).
    if (WeaponsWidget* weapons = m_weaponsWidget.Get()) {
        weapons->HideWidget(true);
        weapons->GetGameObject().SetActive(false);
    }
    if (m_startButton) {
        // Unlike Hook, this does not test for an id already held, so DeInitialize has to run
        // between two calls of Initialize or the first listener can no longer be removed.
        m_startListener = m_startButton->AddListener([this] { OnStartButtonClick(); });
    }
    Hook(m_powerButton.Get(), m_powerListener, &GamePanel::OnPowerButtonClick);
    Hook(m_randomButton.Get(), m_randomListener, &GamePanel::OnRandomButtonClick);
    Hook(m_videoGetWeaponButton.Get(), m_giftVideoListener, &GamePanel::VideoGetWeaponButtonClick);
    Hook(m_continueGetWeaponButton.Get(), m_giftDeclineListener, &GamePanel::ContinueGetWeaponButtonClick);
    if (ui::UIManager* manager = Manager()) {
        manager->HidePanel(PanelIds::CoinsPanel);
    }
}

void GamePanel::ShowPanel(bool showInstance) {
    UIPanel::ShowPanel(showInstance);
    // The id test keeps a second ShowPanel from subscribing twice, which would run the handler
    // twice per signal. HidePanel resets the id so the next show subscribes again.
    if (SignalBus() != nullptr && m_nearWallSubscription == 0) {
        m_nearWallSubscription = SignalBus()->Subscribe<NearWallSignal>(
            GameSignals::OnNearWall, [this](const NearWallSignal& isNear) { OnNearWall(isNear); });
    }
}

void GamePanel::HidePanel(bool hideInstance) {
    UIPanel::HidePanel(hideInstance);
    SetMarkersShown(false);
    HideCatapultBar();
    if (SignalBus() != nullptr && m_nearWallSubscription != 0) {
        SignalBus()->TryUnsubscribe(m_nearWallSubscription);
    }
    m_nearWallSubscription = 0;
    // Needed when the panel goes away before a weapon was picked. After a pick OnWeaponSelected
    // has already removed the listener and the id is 0.
    if (m_weaponsWidget && m_weaponSelectedListener != 0) {
        m_weaponsWidget->EventWeaponSelected.Remove(m_weaponSelectedListener);
    }
    m_weaponSelectedListener = 0;
}

// Undoes the hooks of Initialize, and through HideContinueButton those of ShowContinueButton,
// before the base class shuts down. The listeners capture this panel, so they must not outlive it.
void GamePanel::DeInitialize() {
    if (m_startButton && m_startListener != 0) {
        m_startButton->RemoveListener(m_startListener);
    }
    m_startListener = 0;
    Unhook(m_powerButton.Get(), m_powerListener);
    Unhook(m_randomButton.Get(), m_randomListener);
    Unhook(m_videoGetWeaponButton.Get(), m_giftVideoListener);
    Unhook(m_continueGetWeaponButton.Get(), m_giftDeclineListener);
    HideContinueButton();
    SetMarkersShown(false);
    HideCatapultBar();
    UIPanel::DeInitialize();
}

// Does nothing if the button is unset or the id is already taken, so repeated calls leave one
// listener. The handler runs on this panel, so each Hook needs an Unhook with the same id before
// the panel is destroyed.
void GamePanel::Hook(engine::Button* button, engine::EventHandlerId& id, void (GamePanel::*handler)()) {
    if (button != nullptr && id == 0) {
        id = button->OnClick.Add([this, handler] { (this->*handler)(); });
    }
}

void GamePanel::Unhook(engine::Button* button, engine::EventHandlerId& id) {
    if (button != nullptr && id != 0) {
        button->OnClick.Remove(id);
    }
    // Cleared even when the button is already gone, so that a later Hook is not refused because of
    // a stale id.
    id = 0;
}

void GamePanel::OnNearWall(bool isNear) {
    SetMarkersShown(isNear);
}

// Showing switches the object on before the widget is shown. Hiding goes through the widget alone
// and leaves the object's active state to it, unlike the buttons and plates, which are switched
// off here as well.
void GamePanel::SetMarkersShown(bool shown) {
    if (DummyView* markers = m_dummyView.Get()) {
        if (shown) {
            markers->GetGameObject().SetActive(true);
            markers->ShowWidget(nullptr, false);
        } else {
            markers->HideWidget(true);
        }
    }
}

void GamePanel::HideSilhouettes() {
    // The previews' plates have no hide animation of their own, so they are switched off as well.
    for (const auto& widget : m_enemySilhouetteWidgets) {
        if (widget) {
            widget->HideWidget(true);
            widget->GetGameObject().SetActive(false);
        }
    }
    if (m_damagingObjectsSilhouetteWidget) {
        m_damagingObjectsSilhouetteWidget->HideWidget(true);
        m_damagingObjectsSilhouetteWidget->GetGameObject().SetActive(false);
    }
}

// Opens the weapon choice: the row appears, its pick event is hooked once, and each active
// silhouette camera gets its plate. The game object is switched on before ShowWidget because
// Initialize and the last pick left it off.
void GamePanel::ShowWeaponsWidget() {
    if (WeaponsWidget* weapons = m_weaponsWidget.Get()) {
        weapons->GetGameObject().SetActive(true);
        weapons->ShowWidget(nullptr, false);
        if (m_weaponSelectedListener == 0) {
            m_weaponSelectedListener = weapons->EventWeaponSelected.Add(
                [this](const std::shared_ptr<WeaponSetShopItemConfig>& config) { OnWeaponSelected(config); });
        }
    }
    // Clears plates from an earlier showing first, since the code below only switches plates on
    // and would leave one up whose camera is now inactive.
    HideSilhouettes();
    const SilhouetteCamerasManager* silhouettes =
        m_camerasManager != nullptr ? m_camerasManager->SilhouetteCamerasManager() : nullptr;
    if (silhouettes == nullptr) {
        return;
    }
    const auto& cameras = silhouettes->EnemySilhouetteCameras();
    // Camera i feeds plate i, up to the shorter list: three cameras and two plates show at most
    // two. Pairs do not close up, so if camera 0 is inactive and camera 1 is active, plate 0 stays
    // hidden and plate 1 is shown.
    const std::size_t count = std::min(cameras.size(), m_enemySilhouetteWidgets.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Camera* camera = cameras[i].Get();
        SilhouetteWidget* widget = m_enemySilhouetteWidgets[i].Get();
        if (camera != nullptr && widget != nullptr && camera->GetGameObject().ActiveInHierarchy()) {
            widget->GetGameObject().SetActive(true);
            widget->ShowWidget(std::make_shared<SilhouetteWidgetData>(camera), false);
        }
    }
    engine::Camera* damaging = silhouettes->DamagingObjectsSilhouetteCamera();
    if (damaging != nullptr && m_damagingObjectsSilhouetteWidget &&
        damaging->GetGameObject().ActiveInHierarchy()) {
        m_damagingObjectsSilhouetteWidget->GetGameObject().SetActive(true);
        m_damagingObjectsSilhouetteWidget->ShowWidget(std::make_shared<SilhouetteWidgetData>(damaging),
                                                      false);
    }
}

// Moves from the weapon choice to the start button. Removing the listener first allows one pick
// per showing; ShowWeaponsWidget adds it again because the id is back to 0.
void GamePanel::OnWeaponSelected(const std::shared_ptr<WeaponSetShopItemConfig>& config) {
    if (WeaponsWidget* weapons = m_weaponsWidget.Get()) {
        weapons->EventWeaponSelected.Remove(m_weaponSelectedListener);
        m_weaponSelectedListener = 0;
        // The row has no animation of its own: hidden is off.
        weapons->HideWidget(false);
        weapons->GetGameObject().SetActive(false);
    }
    SetMarkersShown(true);
    if (m_startButton) {
        m_startButton->GetGameObject().SetActive(true);
    }
    // The power button needs a later level and at least one pop in stock. This panel itself only
    // switches that button off, so here its object is handed to the adapter together with the
    // placement.
    if (CurrentLevelIndex() > 0 && PowerPopCount() > 0) {
        if (m_powerPopText) {
            m_powerPopText->SetText(std::to_string(PowerPopCount()));
        }
        CheckAdReady("box_mfzs", m_powerButton);
    }
    if (m_startButton) {
        m_startButton->ShowWidget(nullptr, false);
    }
    // Raised last, so listeners find the row hidden and the start button already shown.
    EventWeaponSetSelected.Invoke(config);
}

// Runs on the button press and also directly from Initialize on a bonus level, so it cannot assume
// that a weapon was picked or that anything it hides was showing.
void GamePanel::OnStartButtonClick() {
    SetActive(m_guideText, false);
    SetMarkersShown(false);
    HideButtonWidget(m_startButton);
    SetActive(m_powerButton, false);
    // The weapon is taken once the run starts: a random draw or a gift now would swap it mid-fight, and
    // the offers would stand over the run and the result.
    SetActive(m_randomButton, false);
    SetActive(m_getWeaponPanel, false);
    HideSilhouettes();
    if (SignalBus() != nullptr) {
        SignalBus()->Fire<PushSignal>(GameSignals::OnPush, 0);
    }
    // Picks the captions for the continue and coin buttons: power pops or coins, not both. The
    // click handlers ask CanEarnPowerPop again, so whatever changes its answer during the run also
    // changes what is paid against these captions.
    const bool power = CanEarnPowerPop();
    SetActive(m_videoGetPower, power);
    SetActive(m_continueGetPower, power);
    SetActive(m_GetPowerTitle, power);
    SetActive(m_videoGetCoin, !power);
    SetActive(m_continueGetCoin, !power);
}

void GamePanel::OnPowerButtonClick() {
    // Switched off at once so that one offer spends one pop, for example from 2 down to 1.
    // OnWeaponSelected only makes the offer when the count is above zero.
    SetActive(m_powerButton, false);
    if (Player != nullptr) {
        Player->ShowInvulnerabilityMesh();
        Player->SetInvulnerabilityState();
    }
    SetPowerPopCount(PowerPopCount() - 1);
}

// Offers the end of the level. With a video ready the coin button comes first and continue follows
// after the delay; otherwise continue appears immediately. The id tests here and in Hook make
// repeated calls harmless to the listeners.
void GamePanel::ShowContinueButton() {
    if (m_continueButtonWidget && m_continueListener == 0) {
        m_continueListener = m_continueButtonWidget->AddListener([this] { OnContinueBtnClicked(); });
    }
    // Ends a delay left from an earlier call, so it cannot show the button a second time.
    m_continueRoutine.Stop();
    if (IsAdReady("buff_mfzs")) {
        SetActive(m_coinButton, true);
        // When GetOppoChannel is true the "game_win" plaque is shown here, as the buttons appear;
        // otherwise OnContinueBtnClicked shows it, so the two places do not both show it for one
        // level.
        if (publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
            adapter != nullptr && adapter->GetOppoChannel()) {
            adapter->OnShowAdPlaque("game_win");
        }
        m_continueRoutine = StartRoutine(DelayedContinue(m_continueButtonWidget));
    } else if (m_continueButtonWidget) {
        m_continueButtonWidget->GetGameObject().SetActive(true);
        m_continueButtonWidget->ShowWidget(nullptr, false);
    }
    Hook(m_coinButton.Get(), m_coinListener, &GamePanel::OnCoinBtnClicked);
}

// Also called from DeInitialize, so it has to work when the buttons were never shown: the ids are
// then 0 and there is nothing to remove.
void GamePanel::HideContinueButton() {
    if (m_continueButtonWidget) {
        if (m_continueListener != 0) {
            m_continueButtonWidget->RemoveListener(m_continueListener);
        }
        HideButtonWidget(m_continueButtonWidget);
    }
    m_continueListener = 0;
    m_continueRoutine.Stop();
    SetActive(m_coinButton, false);
    Unhook(m_coinButton.Get(), m_coinListener);
}

// Pays the smaller reward without a video: one power pop if one can be earned, otherwise nothing.
// The power pop state records which case applied, and the weapon state is reset in both.
void GamePanel::OnContinueBtnClicked() {
    if (CanEarnPowerPop()) {
        SetPowerPopCount(PowerPopCount() + 1);
        User->Data().SetPowerPopState(true);
    } else {
        publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
        const AbstractCustomLevelInfo* level = CurrentLevelObject(GameDataModel.get());
        // The plaque appears only on a won level, and only in the branch where no power pop was
        // earned.
        if (adapter != nullptr && !adapter->GetOppoChannel() && level != nullptr && level->IsWin()) {
            adapter->OnShowAdPlaque("game_win");
        }
        if (User != nullptr) {
            User->Data().SetPowerPopState(false);
        }
    }
    if (User != nullptr) {
        User->Data().SetWeaponState(false);
    }
    EventContinueBtnClicked.Invoke();
}

// Pays the larger reward for a video, as pops or coins. The continue event at the end is raised
// without waiting for the callback, so the level flow goes on whether or not the reward has been
// granted yet.
void GamePanel::OnCoinBtnClicked() {
    if (CanEarnPowerPop()) {
        const engine::Handle<GamePanel> self(this);
        ShowRewarded("box_mfzs", [self] {
            if (self) {
                // The count is read when the callback runs, not at the click, so changes made in
                // between are kept: a count of 1 becomes 3.
                self->SetPowerPopCount(self->PowerPopCount() + kPowerPopsForVideo);
                if (self->User != nullptr) {
                    self->User->Data().SetPowerPopState(true);
                }
            }
        });
    } else {
        // Shares ownership of the user instead of pointing at the panel, so the coins can still be
        // paid and saved after the panel is gone. A balance of 50 becomes 250.
        const std::shared_ptr<framework::User> user = User;
        ShowRewarded("buff_mfzs", [user] {
            if (user != nullptr) {
                user->SetCoinsCount(user->CoinsCount() + kCoinsForVideo);
                user->Save();
            }
        });
        if (User != nullptr) {
            User->Data().SetPowerPopState(false);
        }
    }
    if (User != nullptr) {
        User->Data().SetWeaponState(false);
    }
    EventContinueBtnClicked.Invoke();
}

void GamePanel::OnRandomButtonClick() {
    // The callback needs only the weapon row, so it holds a handle to that and tests it when it
    // runs, not a pointer to this panel.
    const engine::Handle<WeaponsWidget> weapons = m_weaponsWidget;
    ShowRewarded("dj_mfzs", [weapons] {
        if (weapons) {
            weapons->RandomWeapon();
        }
    });
}

// Everything happens in the callback, so the offer stays open until the adapter runs it. The
// weapon equipped is the one OnEnable drew, and the weapon state is set to true here while both
// end-of-level buttons set it back to false.
void GamePanel::VideoGetWeaponButtonClick() {
    const engine::Handle<GamePanel> self(this);
    ShowRewarded("gift_mfzs", [self] {
        if (!self) {
            return;
        }
        if (self->m_weaponsWidget && self->wsic != nullptr) {
            self->m_weaponsWidget->EquipWeapon(self->wsic);
        }
        SetActive(self->m_getWeaponPanel, false);
        if (self->User != nullptr) {
            self->User->Data().SetWeaponState(true);
        }
    });
}

void GamePanel::ContinueGetWeaponButtonClick() {
    SetActive(m_getWeaponPanel, false);
}

// Without an adapter it logs an error and drops the reward, but returns normally, so callers carry
// on. The reward must hold a callable, since it is invoked without a test and an empty
// std::function would throw.
void GamePanel::ShowRewarded(const std::string& placement, std::function<void()> reward) {
    publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    if (adapter == nullptr) {
        engine::Log::Error("ERROR: GamePanel: ShowRewarded: no publisher adapter; '" + placement +
                           "' is not shown");
        return;
    }
    adapter->OnShowAd(placement,
                      [placement, reward = std::move(reward)] {
                          // The adapter is fetched again because the callback may run much later
                          // than the request. The placement is captured by copy for the same
                          // reason, as the caller's string may no longer exist.
                          if (publisher::TQZXManager* current = publisher::TQZXManager::Instance()) {
                              current->OnTjCustom("ad_video_ready", "ad_pos", placement);
                          }
                          reward();
                      },
                      {});
}

void GamePanel::ShowCatapultBar() {
    // The throw ends the level: nothing of the fight's choice stays over the bar and the target.
    SetActive(m_randomButton, false);
    HideSilhouettes();
    if (CatapultPowerBar* bar = m_catapultPowerBar.Get()) {
        bar->GetGameObject().SetActive(true);
        bar->ShowWidget(nullptr, false);
    }
}

// Called from Initialize, HidePanel and DeInitialize, often with the bar not showing, so it must
// stay harmless when repeated.
void GamePanel::HideCatapultBar() {
    if (CatapultPowerBar* bar = m_catapultPowerBar.Get()) {
        bar->HideWidget(true);
        bar->GetGameObject().SetActive(false);
    }
}

// The announcer methods act on the widget alone and do not switch its game object on or off,
// unlike the catapult bar methods.
void GamePanel::ShowAnnouncerWidget() {
    if (m_customAnnouncerWidget) {
        m_customAnnouncerWidget->ShowWidget(nullptr, false);
    }
}

void GamePanel::HideAnnouncerWidget() {
    if (m_customAnnouncerWidget) {
        m_customAnnouncerWidget->HideWidget(false);
    }
}

void GamePanel::ShowAnnouncerText(ui::AnnouncerName announcerName) {
    if (m_customAnnouncerWidget) {
        m_customAnnouncerWidget->ShowAnnouncerText(announcerName);
    }
}

} // namespace game
