/*
 * Plays the reveal of a randomly chosen weapon on a select button, then destroys its own game
 * object. SetupUseRandom has to come before Start, which reads the button and its configuration
 * and finishes at once if either is missing. For a locked button Start runs either the strip tween
 * of PlayRoulette or the flicker routine of OneWindow. Both draw from one pool of sprites that
 * DrawSprite uses up, and both end in Finish.
 */
#include "game/combat/AnimationSelectRandomItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/combat/WeaponSelectButton.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/loop/GameConfig.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<AnimationSelectRandomItem>("AnimationSelectRandomItem")
                       .Base<engine::Behaviour>();
const auto kFields =
    engine::FieldRegistration<AnimationSelectRandomItem>()
        .Field("m_background", &AnimationSelectRandomItem::m_background)
        .Field("m_panelShowWeaponSprites", &AnimationSelectRandomItem::m_panelShowWeaponSprites)
        .Field("m_iconRandom", &AnimationSelectRandomItem::m_iconRandom)
        .Field("m_lockPanel", &AnimationSelectRandomItem::m_lockPanel)
        .Field("m_weaponSprites", &AnimationSelectRandomItem::m_weaponSprites)
        .Field("m_randomImageWeapons", &AnimationSelectRandomItem::m_randomImageWeapons)
        .Field("m_currentImageWeapons", &AnimationSelectRandomItem::m_currentImageWeapons)
        .Field("m_rouletteContent", &AnimationSelectRandomItem::m_rouletteContent)
        .Field("m_endYPosition", &AnimationSelectRandomItem::m_endYPosition);

/// How far the roulette strip overshoots its rest position before it settles.
constexpr float kRouletteOvershoot = 150.0f;

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

void ShowSprite(engine::Image* image, const std::string& sprite) {
    if (image != nullptr) {
        // Passing the image's present size back changes the picture and keeps the size.
        image->SetSprite(sprite, image->SpriteSize());
    }
}

} // namespace

void AnimationSelectRandomItem::SetupUseRandom(
    WeaponSelectButton* weaponSelectButton,
    std::shared_ptr<WeaponSetShopItemConfig> weaponSetShopItemConfig) {
    m_weaponSelectButton = weaponSelectButton;
    m_weaponSetShopItemConfig = std::move(weaponSetShopItemConfig);
}

void AnimationSelectRandomItem::Start() {
    WeaponSelectButton* button = m_weaponSelectButton.Get();
    const GameConfig* config = button != nullptr ? button->GameConfig().get() : nullptr;
    if (button == nullptr || config == nullptr) {
        Finish();
        return;
    }
    const bool roulette = config->RandomSelectingWeapons() == GameConfig::ERandomSelectingWeapons::Roulette;
    const bool draws = button->UseRandom;
    SetShown(m_panelShowWeaponSprites.Get(), draws && !roulette);
    SetShown(m_iconRandom.Get(), draws);
    if (engine::Image* background = m_background.Get()) {
        // Only the image component is switched, so the background's object and its children stay
        // active.
        background->SetEnabled(draws);
    }
    if (engine::Transform* strip = m_rouletteContent.Get()) {
        strip->GetGameObject().SetActive(draws && roulette);
    }
    if (engine::Image* lock = m_lockPanel.Get()) {
        // Zero alpha makes the lock panel invisible while its object stays active.
        lock->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    // The pool is a copy, so drawing from it leaves the registered sprite list whole.
    m_allWeaponSprites = m_weaponSprites;
    // The panels are already set by now; a button that is not locked just has nothing to play.
    if (!button->IsLocked) {
        Finish();
        return;
    }
    if (roulette) {
        PlayRoulette();
    } else {
        StartRoutine(OneWindow());
    }
}

void AnimationSelectRandomItem::OnDestroy() {
    // The sequence's callbacks must not go on running once the component is gone.
    m_animationRoulette.Kill();
}

std::string AnimationSelectRandomItem::DrawSprite() {
    if (m_allWeaponSprites.empty()) {
        return {};
    }
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_allWeaponSprites.size())));
    std::string sprite = m_allWeaponSprites[index];
    // Removing the entry keeps it from being drawn twice, though a name listed twice can still
    // come up twice.
    m_allWeaponSprites.erase(m_allWeaponSprites.begin() + static_cast<std::ptrdiff_t>(index));
    return sprite;
}

void AnimationSelectRandomItem::PlayRoulette() {
    const GameConfig& config = *m_weaponSelectButton->GameConfig();
    for (const auto& cell : m_randomImageWeapons) {
        ShowSprite(cell.Get(), DrawSprite());
    }
    // The current cell shows the chosen weapon's own icon. It is not taken from the pool, so the
    // same picture may also appear in a random cell. Without a configuration the cell keeps its
    // sprite.
    if (m_weaponSetShopItemConfig != nullptr) {
        ShowSprite(m_currentImageWeapons.Get(), m_weaponSetShopItemConfig->Icon.RuntimeKey());
    }
    m_animationRoulette.Kill();
    engine::Transform* strip = m_rouletteContent.Get();
    if (strip == nullptr) {
        // With no strip to move, Finish still comes after the same total time as the two tween
        // legs.
        Invoke([this] { Finish(); }, config.TimeRandomSelectionItemRoulette() + config.RouletteReturnTime());
        return;
    }
    const engine::Handle<engine::Transform> moved(strip);
    const auto getY = [moved] { return moved ? moved->LocalPosition().y : 0.0f; };
    const auto setY = [moved](float y) {
        if (moved) {
            glm::vec3 position = moved->LocalPosition();
            position.y = y;
            moved->SetLocalPosition(position);
        }
    };
    const engine::Handle<AnimationSelectRandomItem> self(this);
    m_animationRoulette = engine::Sequence::Create();
    // The first leg runs past the rest position and the second returns to it. With an end of 1000
    // and a start of 2000, the strip goes down to 850, then back up to 1000.
    m_animationRoulette
        .Append(engine::Tween::To(getY, setY, m_endYPosition - kRouletteOvershoot,
                                  config.TimeRandomSelectionItemRoulette())
                    .SetEase(config.RouletteEase()))
        .Append(engine::Tween::To(getY, setY, m_endYPosition, config.RouletteReturnTime())
                    .SetEase(config.RouletteEase()))
        .AppendCallback([self] {
            if (self) {
                self->Finish();
            }
        });
    m_animationRoulette.SetTarget(Lifetime());
}

engine::Routine AnimationSelectRandomItem::OneWindow() {
    // The timer is the length of the next wait, not the time gone by. With 2 s and 4 sprites the
    // step is 0.5, so the waits are 0, 0.5, 1 and 1.5 s, 3 s in all. An empty pool counts as one
    // sprite, which avoids a division by zero and ends the loop after one pass.
    m_endTimeAnimation = m_weaponSelectButton->GameConfig()->TimeRandomSelectionItemOneWindow();
    // Each sprite of the pool shows once while the waits grow by one step: the flicker slows down.
    m_step = m_endTimeAnimation / static_cast<float>(std::max<std::size_t>(m_allWeaponSprites.size(), 1));
    m_timer = 0.0f;
    while (true) {
        co_await engine::WaitUntil([this] { return static_cast<bool>(m_weaponSelectButton); });
        co_await engine::WaitForSeconds(m_timer);
        // The button is tested again because it may have gone during the timed wait.
        const bool draws = m_weaponSelectButton && m_weaponSelectButton->UseRandom;
        if (draws && m_panelShowWeaponSprites) {
            ShowSprite(m_panelShowWeaponSprites.Get(), DrawSprite());
        }
        m_timer += m_step;
        // When nothing is drawn the pool never shrinks, so the timer alone ends the loop;
        // otherwise an empty pool ends it too.
        if (!(m_timer < m_endTimeAnimation && (!draws || !m_allWeaponSprites.empty()))) {
            break;
        }
    }
    Finish();
}

void AnimationSelectRandomItem::Finish() {
    // Switching the object off first hides it at once, whenever the destruction takes effect.
    GetGameObject().SetActive(false);
    engine::Object::Destroy(&GetGameObject());
}

} // namespace game
