/*
 * Decides what the result screen shows next by working through the queue inherited from the base
 * class. A step that does not apply is skipped by calling the same method again, until a step
 * shows or the empty queue ends the screen. Panel and result steps depend on the level held by the
 * game data model, while a module step depends on whether its module can be shown.
 */
#include "rewards/result/CustomResultScreenModuleUi.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/levels/BonusLevelGiftPanelData.h"
#include "ui/manager/UIPanels.h"

#include <string>

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<CustomResultScreenModuleUi>("CustomResultScreenModuleUi")
                       .FullName("Quarn.ResultScreen.CustomResultScreenModuleUi")
                       .Base<ResultScreenModuleUiBase>();

} // namespace

void CustomResultScreenModuleUi::InjectMembers(engine::DiContainer& container) {
    ResultScreenModuleUiBase::InjectMembers(container);
    // The model may be null. Panel steps are then skipped, and the result step is shown, since no
    // final failure can be read.
    GameDataModel = container.TryResolve<framework::GameDataModel>();
}

ResultScreenModuleUiBase::ModuleOperationPtr
CustomResultScreenModuleUi::ShowNextScreen(HideOperationPtr hideModuleOperation) {
    engine::Log::Info("m_screenQueue.Count " + std::to_string(m_screenQueue.size()));
    // This is also where the recursive skips below come to rest: a queue of only inapplicable
    // steps ends the result screen within the first call.
    if (m_screenQueue.empty()) {
        EndResultScreen();
        return nullptr;
    }
    const Item& item = TakeNextItem();
    engine::Log::Info("ShowNextScreen " + item.ToString());
    switch (item.m_resultType) {
    case ItemType::UiPanel:
        if (std::shared_ptr<game::BonusLevelGiftPanelData> gift = BonusLevelGiftData()) {
            ShowUiPanelStep(std::move(gift));
            // The panel is not a module, so there is no operation to return; the queue goes on
            // when the panel reports that it has hidden.
            return nullptr;
        }
        return ShowNextScreen(nullptr);
    case ItemType::Module:
        // The hide operation is not moved here, because a module that does not show leaves it to
        // be handed on to the next step.
        if (ModuleOperationPtr operation = TryShowModuleStep(hideModuleOperation)) {
            return operation;
        }
        return ShowNextScreen(std::move(hideModuleOperation));
    case ItemType::Result:
        if (IsFinalFailed()) {
            return ShowNextScreen(nullptr);
        }
        return ShowResultStep(hideModuleOperation);
    case ItemType::Undefined:
        break;
    }
    return ShowNextScreen(nullptr);
}

void CustomResultScreenModuleUi::OnPanelStepHidden(const std::string& panelId) {
    if (panelId == ui::UIPanels::BonusLevelGiftPanel) {
        // The gift closes the result screen, whatever steps are left.
        EndResultScreen();
        return;
    }
    ShowNextScreen(nullptr);
}

std::shared_ptr<game::BonusLevelGiftPanelData> CustomResultScreenModuleUi::BonusLevelGiftData() const {
    auto* level = GameDataModel != nullptr
                      ? dynamic_cast<game::AbstractCustomLevelInfo*>(GameDataModel->AbstractCustomLevelInfo())
                      : nullptr;
    if (level == nullptr || !level->IsBonusLevel()) {
        return nullptr;
    }
    // The gift interface is asked for by a cast of its own, so a bonus level that does not
    // implement it gives null and falls through to the default data below.
    const auto* gift = dynamic_cast<const game::IBonusLevelGift*>(level);
    std::shared_ptr<game::BonusLevelGiftPanelData> data = gift != nullptr ? gift->GiftPanelData() : nullptr;
    if (data == nullptr) {
        engine::Log::Warning(TypeName() + ": the bonus level has no gift data; its gift panel offers coins");
        data = std::make_shared<game::BonusLevelGiftPanelData>();
    }
    return data;
}

bool CustomResultScreenModuleUi::IsFinalFailed() const {
    if (GameDataModel == nullptr || !GameDataModel->IsFinalFailed) {
        return false;
    }
    // The flag stays set from start-up until a fight level clears it, so it counts only for the main
    // fight level, whose final throw sets it.
    const auto* level =
        dynamic_cast<game::AbstractCustomLevelInfo*>(GameDataModel->AbstractCustomLevelInfo());
    return level != nullptr && level->IsMainFightLevel();
}

} // namespace rewards
