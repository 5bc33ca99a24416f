/*
 * Turns a weapon set's rarity and bonus effect into sprites, a tint and visible icons. Apply
 * starts from a hidden badge, settles the background by rarity, then maps the effect to rows of
 * the icon table; the number of rows picks the frame, and each row fills one icon slot. The images
 * are reused between sets, so whatever an earlier set showed has to be reset along the way.
 */
#include "game/combat/items/BonusEffectBadge.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>

namespace game {
namespace {

using Effect = WeaponSetShopItemConfig::WeaponBonusEffect;

// An empty handle is ignored, so a layout may leave out the badge or some of its icons.
void SetShown(const engine::Handle<engine::Image>& image, bool shown) {
    if (engine::Image* target = image.Get()) {
        target->GetGameObject().SetActive(shown);
    }
}

/// The icon rows of the tips' BonusEffect table that an effect shows, or nothing for an unknown effect.
std::optional<std::vector<std::size_t>> IconRows(Effect effect) {
    // The list's length matters as much as its contents: it selects the badge frame. An empty list
    // means no badge, while nullopt marks a value outside the enum, which the caller logs.
    switch (effect) {
    case Effect::Nothing:
        return std::vector<std::size_t>{};
    case Effect::BreaksShield:
        return std::vector<std::size_t>{0};
    case Effect::BreaksSword:
        return std::vector<std::size_t>{1};
    case Effect::BreaksShieldAndSword:
        return std::vector<std::size_t>{0, 1};
    }
    return std::nullopt;
}

} // namespace

void SetImageSprite(engine::Image& image, const engine::AssetReference& sprite) {
    image.SetSprite(sprite.RuntimeKey(), image.SpriteSize());
}

void BonusEffectBadge::Hide() const {
    SetShown(badge, false);
}

void BonusEffectBadge::Apply(const WeaponSetShopItemConfig& set, const BonusEffectTips& tips,
                             const char* caller) const {
    // Hiding first means the early return below cannot leave the previous set's badge on screen.
    Hide();
    const auto rarity = static_cast<std::size_t>(set.Rarity());
    // The sign is tested on the int, because a negative rarity cast to size_t turns into a huge
    // number.
    if (static_cast<int>(set.Rarity()) < 0 || rarity >= tips.ShopBackgroundSprites().size()) {
        return;
    }
    if (engine::Image* image = background.Get()) {
        SetImageSprite(*image, tips.ShopBackgroundSprites()[rarity]);
    }
    SetShown(badge, true);
    // Icons left on by an earlier set are cleared here; a one-icon effect after a two-icon one
    // would otherwise keep the second icon.
    for (const auto& icon : icons) {
        SetShown(icon, false);
    }

    const std::optional<std::vector<std::size_t>> rows = IconRows(set.BonusEffect());
    if (!rows) {
        engine::Log::Error(std::string(caller) + ": SetBonusEffect: unknown bonus effect " +
                           std::to_string(static_cast<int>(set.BonusEffect())) + " of " + set.Id);
        // The background has already changed by now and stays so; only the badge is withdrawn.
        Hide();
        return;
    }
    if (rows->empty()) {
        Hide();
        return;
    }
    engine::Image* frame = badge.Get();
    // The empty case has returned above, so this unsigned subtraction cannot wrap. One icon gives
    // row 0, two give row 1.
    const std::size_t sizeRow = rows->size() - 1;
    if (frame != nullptr && sizeRow < tips.BonusEffectSizes().size()) {
        SetImageSprite(*frame, tips.BonusEffectSizes()[sizeRow]);
    } else if (frame != nullptr) {
        engine::Log::Error(std::string(caller) + ": SetBonusEffect: BonusEffectTips has no badge frame for " +
                           std::to_string(rows->size()) + " icons");
    }
    if (frame != nullptr && rarity < tips.BonusEffectColors().size()) {
        frame->SetColor(tips.BonusEffectColors()[rarity]);
    } else if (frame != nullptr) {
        engine::Log::Error(std::string(caller) +
                           ": SetBonusEffect: BonusEffectTips has no badge colour for rarity " +
                           std::to_string(rarity));
    }
    // Slot and row differ: BreaksSword has rows {1}, so slot 0 shows table row 1 and slot 1 stays
    // hidden.
    for (std::size_t slot = 0; slot < rows->size() && slot < icons.size(); ++slot) {
        const std::size_t row = (*rows)[slot];
        engine::Image* icon = icons[slot].Get();
        if (icon == nullptr) {
            continue;
        }
        if (row >= tips.BonusEffect().size()) {
            engine::Log::Error(std::string(caller) + ": SetBonusEffect: BonusEffectTips has no effect icon " +
                               std::to_string(row));
            continue;
        }
        SetImageSprite(*icon, tips.BonusEffect()[row]);
        icon->GetGameObject().SetActive(true);
    }
}

} // namespace game
