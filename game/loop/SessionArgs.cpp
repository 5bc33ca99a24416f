/*
 * Finds result records by type and empties the session outcome between levels. The lookup relies
 * on the type registry, so a class that is not registered matches only itself.
 */
#include "game/loop/SessionArgs.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<SessionArgs>("SessionArgs");

/// True when the record's class is the target class or one of the target's registered bases.
bool IsTargetOrBase(const std::type_info& record, const std::type_info& target) {
    if (record == target) {
        return true;
    }
    const engine::TypeInfo* targetInfo = engine::TypeRegistry::Instance().Find(std::type_index(target));
    const engine::TypeInfo* recordInfo = engine::TypeRegistry::Instance().Find(std::type_index(record));
    if (targetInfo == nullptr || recordInfo == nullptr) {
        return false;
    }
    // The search climbs from the target, not from the record. Asking for a class derived from
    // MoneyProfitData thus finds a plain MoneyProfitData record, which the typed GetWidgetArgs
    // then turns into null because the cast fails.
    for (const engine::TypeInfo* base : targetInfo->BaseChain()) {
        if (base == recordInfo) {
            return true;
        }
    }
    return false;
}

} // namespace

std::shared_ptr<framework::UIPanelData> SessionArgs::GetWidgetArgs(const std::type_info& targetType) const {
    for (const auto& record : m_widgetArgs) {
        if (record != nullptr && IsTargetOrBase(typeid(*record), targetType)) {
            return record;
        }
    }
    return nullptr;
}

void SessionArgs::Clear() {
    IsWin = false;
    RestartsCount = 0;
    m_widgetArgs.clear();
}

} // namespace game
