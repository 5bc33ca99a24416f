/*
 * Directs the final round: it sets up the target model, relays the catapult's stages, drives the
 * camera triggers and saves the progress on the target. The expected path is Init, ShowCatapult,
 * SetPlayer and ThrowPerson, with ShowFinalTarget waiting for the model if it is still loading. A
 * throw ends in OnPersonCollisioned, which breaks the chosen parts and reports true after the slow
 * motion, or in OnPlayerLosed, which reports false. Event subscriptions are kept as ids where 0
 * means not hooked, and the handlers for the throw's two outcomes unhook each other.
 */
#include "game/combat/final/FinalController.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/cameras/CameraStatesManager.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/combat/final/CatapultController.h"
#include "game/combat/final/FinalTargetController.h"
#include "game/combat/final/FinalTargetPart.h"
#include "game/combat/final/FinalTargetsConfig.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameConfig.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelIds.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<FinalController>("FinalController")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<FinalController>("FinalController")
                         .Field("m_catapultController", &FinalController::m_catapultController)
                         .Field("m_finalLoseAnchor", &FinalController::m_finalLoseAnchor)
                         .Field("m_finalTargetAnchor", &FinalController::m_finalTargetAnchor);

} // namespace

// Services that cannot be resolved stay null. The container is held weakly, so this object does
// not keep it alive; CreateFinalTarget locks it when it needs it.
void FinalController::InjectDependencies(engine::DiContainer& container) {
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
    m_finalTargetsConfig = container.TryResolve<FinalTargetsConfig>();
    m_container = container.weak_from_this();
    m_uiManager = container.TryResolve<ui::UIManager>();
    m_gameConfig = container.TryResolve<GameConfig>();
}

engine::Transform* FinalController::CatapultTransform() const {
    CatapultController* catapult = m_catapultController.Get();
    return catapult != nullptr ? &catapult->GetTransform() : nullptr;
}

// 0 until the target model has been created, and again after Dispose.
double FinalController::SoftMoneyProfit() const {
    const FinalTargetController* model = m_finalTargetController.Get();
    return model != nullptr ? model->SoftMoneyProfit() : 0.0;
}

// The pointers are not owned, and entries are not filtered: a handle whose part is gone yields a
// null entry.
std::vector<FinalTargetPart*> FinalController::AllFinalTargetParts() const {
    std::vector<FinalTargetPart*> parts;
    if (FinalTargetController* model = m_finalTargetController.Get()) {
        for (const auto& part : model->FinalTargetParts()) {
            parts.push_back(part.Get());
        }
    }
    return parts;
}

// Looked up on each call and not cached, so it follows a change of the current level. May be null.
AbstractCustomLevelInfo* FinalController::Level() const {
    return CurrentLevelObject(m_gameDataModel.get());
}

void FinalController::SetCameraTrigger(const std::string& trigger) {
    AbstractCustomLevelInfo* level = Level();
    if (CameraStatesManager* cameras = level != nullptr ? level->GetCameraStatesManager() : nullptr) {
        cameras->SetAnimatorTrigger(trigger);
    }
}

void FinalController::SaveGameData() {
    if (m_gameDataModel != nullptr) {
        m_gameDataModel->Save();
    }
}

// When isActive is false the catapult is still reset, but no target is loaded and the save is left
// alone.
void FinalController::Init(bool isActive) {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->Init();
    }
    if (isActive) {
        InitFinalTarget();
    }
}

// Picks the target from the save, then creates it at once if its asset is already loaded, or when
// the load completes. Callers must therefore not expect a model right after this returns.
void FinalController::InitFinalTarget() {
    if (m_finalTargetsConfig == nullptr || m_finalTargetsConfig->TargetsAssetReferences().empty()) {
        engine::Log::Error("ERROR: FinalController: InitFinalTarget(): "
                           "FinalTargetsConfig.TargetsAssetReferences.Length == 0!");
        return;
    }
    if (m_gameDataModel == nullptr) {
        engine::Log::Error("ERROR: FinalController: InitFinalTarget(): no game data; no target is set up");
        return;
    }
    framework::GameData& data = m_gameDataModel->Data();
    const auto& references = m_finalTargetsConfig->TargetsAssetReferences();
    // No parts left means the saved target was finished, so the next one is due. The count itself
    // stays 0 here; CreateFinalTarget fills it in once the model's size is known. After the last
    // target the range check below wraps round: with three targets, index 2 becomes 3 and then 0.
    if (data.CurrentFinalTargetRemainingParts == 0) {
        data.CurrentFinalTargetIndex += 1;
        SaveGameData();
    }
    // A damaged save can hold any index; it is brought back to the list before it is read.
    if (data.CurrentFinalTargetIndex < 0 ||
        data.CurrentFinalTargetIndex >= static_cast<int>(references.size())) {
        data.CurrentFinalTargetIndex = 0;
        SaveGameData();
    }
    const engine::AssetReference& reference =
        references[static_cast<std::size_t>(data.CurrentFinalTargetIndex)];
    if (reference.IsValid() && reference.IsDone() &&
        reference.Asset().As<engine::ObjectTemplate>() != nullptr) {
        m_finalTargetPrefab = reference.Asset().As<engine::ObjectTemplate>();
        CreateFinalTarget();
        return;
    }
    engine::AssetReference load = reference;
    engine::AssetHandle<engine::ObjectTemplate> handle = load.LoadAssetAsync<engine::ObjectTemplate>();
    // Each load gets its own number. Dispose or a later load raises m_loadSerial, and the callback
    // of the older load then sees a mismatch and drops its result.
    const int serial = ++m_loadSerial;
    // Captures a handle and not a bare this, because the load can complete after the controller
    // has been destroyed.
    handle.Completed().Add(
        [self = engine::Handle<FinalController>(this), serial](const engine::AssetOperationHandle& done) {
            FinalController* final = self.Get();
            if (final == nullptr || final->m_loadSerial != serial) {
                return;
            }
            final->m_finalTargetPrefab = done.Result().As<engine::ObjectTemplate>();
            final->CreateFinalTarget();
        });
}

// Needs m_gameDataModel to be set; InitFinalTarget checks that before either of the paths that
// lead here.
void FinalController::CreateFinalTarget() {
    if (m_finalTargetPrefab == nullptr) {
        engine::Log::Error("ERROR: FinalController: CreateFinalTarget(): m_finalTargetPrefab is NULL!");
        return;
    }
    engine::Transform* anchor = m_finalTargetAnchor.Get();
    std::shared_ptr<engine::DiContainer> container = m_container.lock();
    // With a live container the new objects get their dependencies injected; without one the
    // template is instantiated plainly.
    engine::GameObject* instance = container != nullptr
                                       ? engine::InstantiateTemplate(*container, *m_finalTargetPrefab, anchor)
                                       : m_finalTargetPrefab->Instantiate(anchor);
    if (instance == nullptr) {
        return;
    }
    engine::Transform& transform = instance->GetTransform();
    // Clears whatever offset, turn or scale the template carries, so the model takes its placement
    // from the anchor alone.
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    FinalTargetController* model = instance->GetComponent<FinalTargetController>();
    if (model == nullptr) {
        engine::Log::Error(
            "ERROR: FinalController: CreateFinalTarget(): the target has no FinalTargetController");
        return;
    }
    m_finalTargetController = engine::Handle<FinalTargetController>(model);
    model->Init();
    framework::GameData& data = m_gameDataModel->Data();
    const int parts = static_cast<int>(model->FinalTargetParts().size());
    // With a model of 5 parts, a saved 3 is kept, while 0, -1 or 9 becomes 5.
    if (data.CurrentFinalTargetRemainingParts <= 0 || data.CurrentFinalTargetRemainingParts > parts) {
        // A fresh target, or a save that claims more parts than this model has: the whole model stands.
        data.CurrentFinalTargetRemainingParts = parts;
        SaveGameData();
    }
}

void FinalController::ShowCatapult() {
    CatapultController* catapult = m_catapultController.Get();
    if (catapult == nullptr) {
        return;
    }
    // A second call before the show has finished adds no second listener, so the event is passed
    // on once.
    if (m_showListener == 0) {
        m_showListener = catapult->EventCatapultShowFinished.Add([this] { OnCatapultShowFinished(); });
    }
    catapult->Show();
}

void FinalController::OnCatapultShowFinished() {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->EventCatapultShowFinished.Remove(m_showListener);
    }
    // The id is cleared before the event goes out, so a handler that calls ShowCatapult again can
    // hook a new listener.
    m_showListener = 0;
    EventCatapultShowFinished.Invoke();
}

void FinalController::ShowFinalTarget() {
    m_showTargetRoutine.Stop();
    m_showTargetRoutine = StartRoutine(ShowTargetWhenReady());
}

// Polls once a frame, because the model may still be loading. If it never arrives, the routine
// goes on waiting until Dispose or another ShowFinalTarget stops it.
engine::Routine FinalController::ShowTargetWhenReady() {
    while (m_finalTargetController.Get() == nullptr) {
        co_await engine::NextFrame();
    }
    m_finalTargetController->ShowTarget();
}

void FinalController::SetPlayer(Player* player, bool withAnimation) {
    m_player = engine::Handle<Player>(player);
    // With the animation the aiming camera comes later, from OnPlayerSitFinished; without it there
    // is no run to follow, so it is set right away.
    SetCameraTrigger(withAnimation ? "run_animation" : "catapult_aim");
    CatapultController* catapult = m_catapultController.Get();
    if (catapult == nullptr) {
        return;
    }
    // Hooked before the catapult gets the player, so that an event raised inside that call is not
    // missed.
    if (m_sitListener == 0) {
        m_sitListener = catapult->EventPlayerSitFinished.Add([this] { OnPlayerSitFinished(); });
    }
    catapult->SetPlayer(player, withAnimation);
}

void FinalController::OnPlayerSitFinished() {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->EventPlayerSitFinished.Remove(m_sitListener);
    }
    m_sitListener = 0;
    SetCameraTrigger("catapult_aim");
    EventPlayerSitFinished.Invoke();
}

// Chooses the band and the parts to break, then hooks the outcomes of this throw. If the config,
// band or catapult is missing, it logs and returns before any listener changes.
void FinalController::ThrowPerson(float powerRatio) {
    if (m_finalTargetsConfig == nullptr) {
        engine::Log::Error("ERROR: FinalController: ThrowPerson: throwPowerItem is NULL!");
        return;
    }
    // Clears the count left by the previous throw, so a miss does not keep the old number;
    // OnPersonCollisioned writes the new one.
    m_finalTargetsConfig->SetDestroyableFinalTargetParts(0);
    const FinalTargetsConfig::ThrowPowerItem* band = m_finalTargetsConfig->GetThrowPowerItem(powerRatio);
    CatapultController* catapult = m_catapultController.Get();
    if (band == nullptr || catapult == nullptr) {
        engine::Log::Error("ERROR: FinalController: ThrowPerson: throwPowerItem is NULL!");
        return;
    }
    m_destroyableFinalTargetParts.clear();
    FinalTargetController* model = m_finalTargetController.Get();
    const int count = band->DestroyPartsCount;
    if (count > 0 && model != nullptr) {
        const auto& active = model->ActiveFinalTargetParts();
        const int standing = static_cast<int>(active.size());
        // Takes parts from the end of the active list. With 5 standing and a count of 2 it picks
        // indexes 4 and 3, and the first pick, 4, becomes the aim. With 3 standing and a count of
        // 10 the lower bound stops at 0 and all 3 are taken.
        for (int i = standing - 1; i >= std::max(0, standing - count); --i) {
            m_destroyableFinalTargetParts.push_back(active[static_cast<std::size_t>(i)]);
        }
    }
    // Removes listeners left from an earlier stage or throw; on a retry the handlers would
    // otherwise be hooked twice and one outcome handled twice.
    UnhookCatapult();
    UnhookTarget();
    if (m_destroyableFinalTargetParts.empty()) {
        // Nothing to break (a zero band, or nothing standing): the flight ends at the lose anchor.
        m_lostListener = catapult->EventPlayerLosed.Add([this] { OnPlayerLosed(); });
        catapult->ThrowPerson(nullptr, *band);
    } else {
        catapult->ThrowPerson(m_destroyableFinalTargetParts.front().Get(), *band);
    }
    if (model != nullptr) {
        m_impactListener =
            model->EventPersonCollisioned.Add([this](FinalTargetController&) { OnPersonCollisioned(); });
    }
    m_throwListener = catapult->EventCatapultThrowFinished.Add([this] { OnThrowFinished(); });
    // Kept for OnThrowFinished, which adds it to the time allowed for the impact.
    m_flyDuration = band->FlyDuration;
}

void FinalController::OnThrowFinished() {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->EventCatapultThrowFinished.Remove(m_throwListener);
    }
    m_throwListener = 0;
    SetCameraTrigger("fly_to_final_target");
    // Only a throw at a part gets a time limit, since its end depends on a contact. A throw at the
    // lose anchor ends through EventPlayerLosed.
    if (!m_destroyableFinalTargetParts.empty()) {
        m_impactLimitRoutine.Stop();
        m_impactLimitRoutine = StartRoutine(ImpactTimeLimit(m_flyDuration + kImpactTimeLimit));
    }
}

engine::Routine FinalController::ImpactTimeLimit(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The body flew past the part or got stuck: a throw whose contact never comes ends as a miss.
    engine::Log::Warning("FinalController: the thrown fighter never touched the target; the throw is a miss");
    OnPlayerLosed();
}

// Shared by both outcomes. Without a player or a mesh it does nothing, and the weapons are then
// left as they are.
void FinalController::ReleasePlayerBody() {
    Player* player = m_player.Get();
    PersonMesh* mesh = player != nullptr ? player->PersonMesh() : nullptr;
    if (mesh == nullptr) {
        return;
    }
    mesh->ReleaseMesh(true, false);
    player->SwitchWeaponsToColliderState();
}

// The hit. It first drops the miss listener, the contact listener and the time limit, so further
// contacts or a late timeout cannot end the same throw again. The config is used without a null
// check because ThrowPerson hooks this handler only after checking it.
void FinalController::OnPersonCollisioned() {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->EventPlayerLosed.Remove(m_lostListener);
    }
    m_lostListener = 0;
    UnhookTarget();
    m_impactLimitRoutine.Stop();
    SetCameraTrigger("final_target");
    AbstractCustomLevelInfo* level = Level();
    // Copied by value into the lambda, so the easing does not depend on the config or on this
    // function's locals while the time scale is changing.
    const engine::AnimationCurve curve = m_finalTargetsConfig->DestroySlowMoEaseCurve();
    const auto ease = [curve](float t) { return curve.Evaluate(t); };
    if (level != nullptr) {
        level->SetTimeScale(m_finalTargetsConfig->DestroySlowMo(),
                            m_finalTargetsConfig->DestroySlowMoSmoothDurationIn(), ease);
    }
    ReleasePlayerBody();
    if (Player* player = m_player.Get()) {
        if (PersonMesh* mesh = player->PersonMesh()) {
            mesh->DestroyFlyFx();
        }
    }
    // Runs backwards through the list, so the part that was aimed at breaks last: for picks 4 and
    // 3 the order is 3, then 4.
    for (auto it = m_destroyableFinalTargetParts.rbegin(); it != m_destroyableFinalTargetParts.rend(); ++it) {
        if (FinalTargetPart* part = it->Get()) {
            part->DestroyPart();
        }
    }
    const int broken = static_cast<int>(m_destroyableFinalTargetParts.size());
    int remaining = 0;
    if (m_gameDataModel != nullptr) {
        framework::GameData& data = m_gameDataModel->Data();
        // Subtracts the number of chosen parts, held at 0: 5 left and 2 broken gives 3. A stored 0
        // makes the next InitFinalTarget move on to the next target.
        data.CurrentFinalTargetRemainingParts = std::max(0, data.CurrentFinalTargetRemainingParts - broken);
        remaining = data.CurrentFinalTargetRemainingParts;
        // Saved at once, so a crash after the impact keeps the broken parts broken.
        SaveGameData();
    }
    m_finalTargetsConfig->SetDestroyableFinalTargetParts(broken);
    m_announcerRoutine.Stop();
    // Exactly two parts announce the double hit, followed by the completion text if nothing is
    // left. Any other number that finishes the target waits for the announcer delay and then shows
    // completion alone; otherwise nothing is shown.
    if (broken == 2) {
        ShowAnnouncer(ui::AnnouncerName::DoubleDamage, remaining == 0);
    } else if (remaining == 0) {
        const float delay = m_gameConfig != nullptr ? m_gameConfig->TimeShowAnnouncer() : 0.0f;
        m_announcerRoutine = StartRoutine(HideAnnouncerAfter(delay, true));
    }
    m_finishRoutine.Stop();
    m_finishRoutine = StartRoutine(FinishAfterSlowMotion());
}

// Holds the slow motion, eases the time scale back to 1, and starts the finish delay only from the
// callback at the end of that easing. Without a level there is nothing to ease, so the delay
// starts directly.
engine::Routine FinalController::FinishAfterSlowMotion() {
    co_await engine::WaitForSeconds(m_finalTargetsConfig->DestroySlowMoDuration());
    AbstractCustomLevelInfo* level = Level();
    const engine::AnimationCurve curve = m_finalTargetsConfig->DestroySlowMoEaseCurve();
    if (level == nullptr) {
        m_finishRoutine = StartRoutine(FinishAfter(m_finalTargetsConfig->FinalFinishDelay()));
        co_return;
    }
    level->SetTimeScale(
        1.0f, m_finalTargetsConfig->DestroySlowMoSmoothDurationOut(),
        [curve](float t) { return curve.Evaluate(t); },
        [self = engine::Handle<FinalController>(this)] {
            if (FinalController* final = self.Get()) {
                final->m_finishRoutine =
                    final->StartRoutine(final->FinishAfter(final->m_finalTargetsConfig->FinalFinishDelay()));
            }
        });
}

// The single place that reports a hit. The routine is held in m_finishRoutine, so Dispose can
// cancel the report before it goes out.
engine::Routine FinalController::FinishAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    EventFinalFinished.Invoke(true);
}

// Returns false when there is no UI manager or game panel, which lets ShowAnnouncer skip its
// timer.
bool FinalController::ShowAnnouncerText(ui::AnnouncerName announcerName) {
    GamePanel* panel =
        m_uiManager != nullptr ? m_uiManager->TryGetPanel<GamePanel>(PanelIds::GamePanel) : nullptr;
    if (panel == nullptr) {
        return false;
    }
    panel->ShowAnnouncerWidget();
    panel->ShowAnnouncerText(announcerName);
    return true;
}

void FinalController::HideAnnouncer() {
    if (GamePanel* panel =
            m_uiManager != nullptr ? m_uiManager->TryGetPanel<GamePanel>(PanelIds::GamePanel) : nullptr) {
        panel->HideAnnouncerWidget();
    }
}

// Shows a text and times its end. With showTwoAnnouncer and a delay of 1 second, the first text
// shows at 0, completion replaces it at 1, and the widget hides at 2.
void FinalController::ShowAnnouncer(ui::AnnouncerName announcerName, bool showTwoAnnouncer) {
    if (!ShowAnnouncerText(announcerName)) {
        return;
    }
    const float delay = m_gameConfig != nullptr ? m_gameConfig->TimeShowAnnouncer() : 0.0f;
    m_announcerRoutine.Stop();
    m_announcerRoutine = StartRoutine(HideAnnouncerAfter(delay, showTwoAnnouncer));
}

engine::Routine FinalController::HideAnnouncerAfter(float seconds, bool showCompleted) {
    co_await engine::WaitForSeconds(seconds);
    if (showCompleted) {
        // Passing false ends the chain: the completion text is followed by hiding, not by another
        // text.
        ShowAnnouncer(ui::AnnouncerName::Completed, false);
        co_return;
    }
    HideAnnouncer();
}

// The miss, reached from the catapult's event or from the time limit. Remaining parts and the save
// stay as they were.
void FinalController::OnPlayerLosed() {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->EventPlayerLosed.Remove(m_lostListener);
    }
    m_lostListener = 0;
    UnhookTarget();
    m_impactLimitRoutine.Stop();
    // Handlers of this event run before the body is released and FrizzRoot is called below.
    EventFinalFinished.Invoke(false);
    ReleasePlayerBody();
    if (Player* player = m_player.Get()) {
        if (PersonMesh* mesh = player->PersonMesh()) {
            mesh->FrizzRoot(true);
        }
    }
}

// Prepares the catapult and the fighter's mesh for another throw. The target model and its broken
// parts are not touched, and old listeners are left for ThrowPerson to remove.
void FinalController::Reinit() {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->Reinit();
    }
    if (Player* player = m_player.Get()) {
        if (PersonMesh* mesh = player->PersonMesh()) {
            mesh->ReInit();
        }
    }
}

void FinalController::UnhookCatapult() {
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->EventCatapultShowFinished.Remove(m_showListener);
        catapult->EventPlayerSitFinished.Remove(m_sitListener);
        catapult->EventCatapultThrowFinished.Remove(m_throwListener);
        catapult->EventPlayerLosed.Remove(m_lostListener);
    }
    // Cleared even when the catapult is gone, because ShowCatapult and SetPlayer hook again only
    // when they find 0.
    m_showListener = m_sitListener = m_throwListener = m_lostListener = 0;
}

void FinalController::UnhookTarget() {
    if (FinalTargetController* model = m_finalTargetController.Get()) {
        model->EventPersonCollisioned.Remove(m_impactListener);
    }
    m_impactListener = 0;
}

// Unhooks before disposing of the catapult and the target, so events they raise while shutting
// down do not come back here. It can run twice, once explicitly and once from OnDestroy: the
// second call finds the target handle empty but passes Dispose to the catapult again if it still
// exists.
void FinalController::Dispose() {
    UnhookCatapult();
    if (CatapultController* catapult = m_catapultController.Get()) {
        catapult->Dispose();
    }
    UnhookTarget();
    if (FinalTargetController* model = m_finalTargetController.Get()) {
        model->Dispose();
    }
    m_finalTargetController.Reset();
    m_player.Reset();
    m_finalTargetPrefab.reset();
    // Invalidates a load still in progress; its callback would otherwise create a target after the
    // shutdown.
    ++m_loadSerial;
    m_showTargetRoutine.Stop();
    m_impactLimitRoutine.Stop();
    m_finishRoutine.Stop();
    m_announcerRoutine.Stop();
}

void FinalController::OnDestroy() {
    Dispose();
}

} // namespace game
