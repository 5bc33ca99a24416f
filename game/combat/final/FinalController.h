#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/widgets/AnnouncerName.h"

#include <memory>
#include <vector>

namespace engine {
class DiContainer;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace framework {
class GameDataModel;
}

namespace ui {
class UIManager;
}

namespace game {

class AbstractCustomLevelInfo;
class CatapultController;
class FinalTargetController;
class FinalTargetPart;
class FinalTargetsConfig;
class GameConfig;
class Player;

/// The final of a level: the catapult and the current final target, chosen and set up from the saved
/// progress. It seats the player, throws it with the power of the bar, breaks as many parts as the
/// power's band allows (from the end of the standing run) with slow motion and announcers, saves the
/// progress and reports the end: a hit, or a throw at nothing.
class FinalController : public engine::Behaviour, public engine::IInjectable {
public:
    /// How long after the flight a throw at a part waits for its contact before it counts as a miss.
    static constexpr float kImpactTimeLimit = 3.0f;

    engine::Event<> EventCatapultShowFinished;
    engine::Event<> EventPlayerSitFinished;
    /// True: the throw hit and the finish delay passed; false: the fighter was thrown at nothing.
    engine::Event<bool> EventFinalFinished;

    void InjectDependencies(engine::DiContainer& container) override;

    /// The catapult set back; when active, the target of the saved progress is chosen and created.
    void Init(bool isActive);
    void ShowCatapult();
    /// Shows the target once it exists (waiting a frame at a time).
    void ShowFinalTarget();
    void SetPlayer(Player* player, bool withAnimation);
    /// The throw with the power of the bar.
    void ThrowPerson(float powerRatio);
    /// The catapult and the player's body back for a retried throw.
    void Reinit();
    /// Ends everything the final started; nothing runs on afterwards.
    virtual void Dispose();

    engine::Transform* CatapultTransform() const;
    engine::Transform* TargetTransform() const { return m_finalTargetAnchor.Get(); }
    double SoftMoneyProfit() const;
    std::vector<FinalTargetPart*> AllFinalTargetParts() const;
    const std::vector<engine::Handle<FinalTargetPart>>& DestroyableFinalTargetParts() const {
        return m_destroyableFinalTargetParts;
    }
    FinalTargetController* TargetModel() const { return m_finalTargetController.Get(); }
    CatapultController* Catapult() const { return m_catapultController.Get(); }

    engine::Handle<CatapultController> m_catapultController;
    engine::Handle<engine::Transform> m_finalLoseAnchor;
    engine::Handle<engine::Transform> m_finalTargetAnchor;

protected:
    void OnDestroy() override;
    /// Shows the HUD's announcer with the announcer's text; false when the HUD is not loaded.
    virtual bool ShowAnnouncerText(ui::AnnouncerName announcerName);
    virtual void HideAnnouncer();

private:
    void InitFinalTarget();
    void CreateFinalTarget();
    engine::Routine ShowTargetWhenReady();
    void OnCatapultShowFinished();
    void OnPlayerSitFinished();
    void OnThrowFinished();
    void OnPersonCollisioned();
    void OnPlayerLosed();
    engine::Routine ImpactTimeLimit(float seconds);
    engine::Routine FinishAfterSlowMotion();
    engine::Routine FinishAfter(float seconds);
    void ShowAnnouncer(ui::AnnouncerName announcerName, bool showTwoAnnouncer);
    engine::Routine HideAnnouncerAfter(float seconds, bool showCompleted);
    void ReleasePlayerBody();
    void SaveGameData();
    void SetCameraTrigger(const std::string& trigger);
    AbstractCustomLevelInfo* Level() const;
    void UnhookCatapult();
    void UnhookTarget();

    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    std::shared_ptr<FinalTargetsConfig> m_finalTargetsConfig;
    std::weak_ptr<engine::DiContainer> m_container;
    std::shared_ptr<ui::UIManager> m_uiManager;
    std::shared_ptr<GameConfig> m_gameConfig;

    engine::Handle<FinalTargetController> m_finalTargetController;
    engine::Handle<Player> m_player;
    std::shared_ptr<const engine::ObjectTemplate> m_finalTargetPrefab;
    std::vector<engine::Handle<FinalTargetPart>> m_destroyableFinalTargetParts;
    float m_flyDuration = 0.0f;

    engine::EventHandlerId m_showListener = 0;
    engine::EventHandlerId m_sitListener = 0;
    engine::EventHandlerId m_throwListener = 0;
    engine::EventHandlerId m_lostListener = 0;
    engine::EventHandlerId m_impactListener = 0;
    engine::RoutineHandle m_showTargetRoutine;
    engine::RoutineHandle m_impactLimitRoutine;
    engine::RoutineHandle m_finishRoutine;
    engine::RoutineHandle m_announcerRoutine;
    /// Bumped by Dispose and each new target load, so a late load is dropped.
    int m_loadSerial = 0;
};

} // namespace game
