#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/levels/BonusLevelGiftPanelData.h"

#include <memory>

namespace framework {
class IAnalytics;
class RewardsResourcesManager;
} // namespace framework

namespace game {

class BonusChest;
class BonusLevelConfig;
class DummyManager;
class DummyPositionConfig;
class PersonConfig;
class Player;
class PersonSkinShopItemConfig;
class Wall;
class WallsController;

/// A bonus sub-level: the fighter runs along +x through walls, stopping at each to be posed into the
/// figure cut into it (a wrong pose that touches the wall kills); after the last wall it kicks the chest
/// open, the collected coins are credited and a person skin is drawn for the gift panel.
class BonusLevelInfo : public AbstractCustomLevelInfo, public IBonusLevelGift {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<LevelConfig> config) override;
    void DeInitialize() override;

    std::shared_ptr<BonusLevelGiftPanelData> GiftPanelData() const override { return m_giftPanelData; }
    /// A skin the user has not got nor in the shop's order, with at least one weapon set, or none.
    std::shared_ptr<PersonSkinShopItemConfig> LoadSkinConfig() const;

    bool IsPushed() const { return m_isPushed; }
    bool IsPosing() const { return m_isIKPart; }
    bool AreWallsPassed() const { return m_isWallsPassed; }
    bool IsKickStarted() const { return m_isPlayFinalAnimation; }
    float CurrentSpeed() const { return m_currentSpeed; }

    /// The handle positions the player takes at each wall, by handle name (loaded when the level wakes).
    engine::AssetReference m_startDummyPositionConfigReference;
    std::shared_ptr<DummyPositionConfig> m_startDummyPositionConfig;
    engine::Handle<WallsController> m_wallsController;
    engine::Handle<BonusChest> m_chest;
    float m_sqrDistanceFromWallToIK = 1.0f;
    float m_sqrDistanceAfterWallToRun = 1.0f;
    float m_nearWallSpeed = 1.0f;

protected:
    void Awake() override;
    void PreInitialize() override;
    void OnPush(int value) override;
    void OnPersonKilled(PersonBase* person) override;
    void LateUpdate() override;

private:
    void StartRun();
    void ApproachWall(Wall& wall);
    void SubscribeAccept(Wall* wall);
    void UnsubscribeAccept();
    void OnPositionAccept();
    void TweenIKWeight(float to, float duration, engine::Ease ease, std::function<void()> done);
    void SetFollowByBone(bool follow);
    void FireNearWall(bool isNear);
    engine::Routine FinishRoutine();
    void EndLevel();

    std::shared_ptr<framework::RewardsResourcesManager> m_resourcesManager;
    std::shared_ptr<BonusLevelConfig> m_bonusLevelConfig;
    std::shared_ptr<framework::IAnalytics> Analytics;
    bool m_isIKPart = false;
    bool m_isPushed = false;
    bool m_isWallsPassed = false;
    bool m_isPlayFinalAnimation = false;
    bool m_isReleasing = false;
    float m_currentSpeed = 0.0f;
    std::shared_ptr<BonusLevelGiftPanelData> m_giftPanelData;
    engine::Tween m_playerTween;
    engine::Tween m_ikWeightTween;
    engine::Handle<Wall> m_acceptWall;
    engine::EventHandlerId m_acceptListener = 0;
    engine::RoutineHandle m_finishRoutine;
};

} // namespace game
