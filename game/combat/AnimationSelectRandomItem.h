#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game {

class WeaponSelectButton;
class WeaponSetShopItemConfig;

/// The random-draw animation laid over a weapon-choice button: a window flickering through weapon icons,
/// slower and slower, or a roulette strip that overshoots and settles on the drawn set. A button that does
/// not draw keeps the object (its lock panel) for as long, so the row stays locked until the draw is shown.
class AnimationSelectRandomItem : public engine::Behaviour {
public:
    void SetupUseRandom(WeaponSelectButton* weaponSelectButton,
                        std::shared_ptr<WeaponSetShopItemConfig> weaponSetShopItemConfig);

    engine::Handle<engine::Image> m_background;
    engine::Handle<engine::Image> m_panelShowWeaponSprites;
    engine::Handle<engine::Image> m_iconRandom;
    engine::Handle<engine::Image> m_lockPanel;
    std::vector<std::string> m_weaponSprites;
    std::vector<engine::Handle<engine::Image>> m_randomImageWeapons;
    engine::Handle<engine::Image> m_currentImageWeapons;
    engine::Handle<engine::Transform> m_rouletteContent;
    float m_endYPosition = 0.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// A sprite of the pool, removed from it; empty when the pool is empty.
    std::string DrawSprite();
    void PlayRoulette();
    engine::Routine OneWindow();
    void Finish();

    std::vector<std::string> m_allWeaponSprites;
    float m_timer = 0.0f;
    float m_step = 0.0f;
    float m_endTimeAnimation = 0.0f;
    engine::Sequence m_animationRoulette;
    engine::Handle<WeaponSelectButton> m_weaponSelectButton;
    std::shared_ptr<WeaponSetShopItemConfig> m_weaponSetShopItemConfig;
};

} // namespace game
