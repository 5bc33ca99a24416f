/*
 * On waking, caches the enemy found among the part's parents, so that CoinController can tell the
 * player's touch by an empty handle.
 */
#include "game/levels/coins/InteractionWithBonusItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/Enemy.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<InteractionWithBonusItem>("InteractionWithBonusItem").Base<engine::Behaviour>();

} // namespace

void InteractionWithBonusItem::Awake() {
    m_enemy = engine::Handle<game::Enemy>(GetComponentInParent<game::Enemy>(true));
}

} // namespace game
