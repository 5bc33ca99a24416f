#include "game/levels/AbstractCustomLevelInfo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/DelayedCall.h"
#include "framework/gamedata/GameDataModel.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"
#include "ui/transition/TransactPanel.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<AbstractCustomLevelInfo>("AbstractCustomLevelInfo")
                       .Base<LevelInfo>()
                       .Interface<engine::IInjectable>();

} // namespace

void AbstractCustomLevelInfo::InjectDependencies(engine::DiContainer& container) {
    GameDataModel = container.TryResolve<framework::GameDataModel>();
    UIManager = container.TryResolve<ui::UIManager>();
}

void AbstractCustomLevelInfo::Initialize(std::shared_ptr<LevelConfig> config) {
    LevelInfo::Initialize(std::move(config));
    m_isGameState.SetValue(GameState::nothing);
    if (GameDataModel != nullptr) {
        GameDataModel->SetAbstractCustomLevelInfo(this);
    }
    // A screen that left behind the curtain (a result or lose panel) is replaced by this sub-level.
    SetTransactPanelOpen(true);
}

void AbstractCustomLevelInfo::SetTransactPanelOpen(bool isOpen, std::function<void()> onComplete) {
    if (UIManager != nullptr) {
        UIManager->UpdatePanel(ui::UIPanels::TransactPanel, std::make_shared<ui::TransactData>(isOpen));
    }
    if (onComplete) {
        StartRoutine(engine::DelayedCall(std::move(onComplete), 1.0f));
    }
}

void AbstractCustomLevelInfo::DeInitialize() {
    if (GameDataModel != nullptr && GameDataModel->AbstractCustomLevelInfo() == this) {
        GameDataModel->SetAbstractCustomLevelInfo(nullptr);
    }
    LevelInfo::DeInitialize();
}

bool AbstractCustomLevelInfo::IsA(const char* typeName) const {
    const engine::TypeInfo* self = engine::TypeRegistry::Instance().Find(typeid(*this));
    const engine::TypeInfo* kind = engine::TypeRegistry::Instance().Find(typeName);
    return self != nullptr && kind != nullptr && self->IsA(*kind);
}

bool AbstractCustomLevelInfo::IsFightLevel() const {
    return IsA("FightLevelInfo");
}

bool AbstractCustomLevelInfo::IsMainFightLevel() const {
    return IsA("CustomLevelInfo");
}

bool AbstractCustomLevelInfo::IsBonusLevel() const {
    return IsA("BonusLevelInfo");
}

} // namespace game

namespace game {

AbstractCustomLevelInfo* CurrentLevelObject(const framework::GameDataModel* gameData) {
    return gameData != nullptr ? dynamic_cast<AbstractCustomLevelInfo*>(gameData->AbstractCustomLevelInfo())
                               : nullptr;
}

} // namespace game
