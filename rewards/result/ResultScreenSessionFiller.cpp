#include "rewards/result/ResultScreenSessionFiller.h"

#include "engine/core/TypeRegistry.h"
#include "framework/profile/User.h"
#include "game/loop/SessionArgs.h"
#include "rewards/result/LevelMultipliersConfig.h"
#include "rewards/result/ResultScreenData.h"
#include "rewards/result/ResultWidgetData.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultScreenSessionFiller>("ResultScreenSessionFiller")
                       .FullName("Quarn.ResultScreen.ResultScreenSessionFiller")
                       .Interface<engine::IInitializable, engine::IDisposable>();

} // namespace

ResultScreenSessionFiller::ResultScreenSessionFiller(
    std::shared_ptr<framework::User> user, std::shared_ptr<engine::SignalBus> signals,
    std::shared_ptr<ResultScreenData> resultScreenData,
    std::shared_ptr<LevelMultipliersConfig> levelMultipliersConfig)
    : User(std::move(user)), Signals(std::move(signals)), m_resultScreenData(std::move(resultScreenData)),
      m_levelMultipliersConfig(std::move(levelMultipliersConfig)) {}

void ResultScreenSessionFiller::Initialize() {
    if (!Signals->IsDeclared<SessionArgsSignal>()) {
        Signals->DeclareSignal<SessionArgsSignal>().OptionalSubscriber();
    }
    m_sessionArgs.Subscribe(Signals, [this](const SessionArgsSignal& sessionArgs) {
        if (sessionArgs != nullptr) {
            OnSessionArgsFill(*sessionArgs);
        }
    });
}

void ResultScreenSessionFiller::OnSessionArgsFill(game::SessionArgs& sessionArgs) {
    const std::shared_ptr<ResultTitleWidgetData> title = sessionArgs.GetWidgetArgs<ResultTitleWidgetData>();
    // A replayed sub-level keeps the records of its failed attempt: a title this filler made for that
    // attempt takes the new outcome, while one the level object made stays as it is.
    if (title == nullptr || title == m_madeTitle.lock()) {
        const std::shared_ptr<ResultTitleWidgetData> made =
            sessionArgs.GetOrCreateWidgetArgs<ResultTitleWidgetData>();
        made->IsWin = sessionArgs.IsWin;
        m_madeTitle = made;
    }
    const int levelNumber = User->Data().CurrentLevelNumber;
    if (sessionArgs.GetWidgetArgs<ResultLevelWidgetData>() == nullptr) {
        sessionArgs.GetOrCreateWidgetArgs<ResultLevelWidgetData>()->LevelNumber = levelNumber;
    }
    const int multiplier = m_levelMultipliersConfig->GetLevelMultiplier(
        levelNumber - 1, m_resultScreenData->Data().ProfitMultiplierTryIndex);
    const std::shared_ptr<MoneyProfitData> money = sessionArgs.GetOrCreateWidgetArgs<MoneyProfitData>();
    // A multiplier the level set itself (the final target's) is kept; only no offer is replaced.
    if (!money->HasMultiplier()) {
        money->Multiplier = multiplier;
    }
    money->IsWin = sessionArgs.IsWin;
}

} // namespace rewards
