/*
 * Ties the names of the game's panels to their asset ids, entirely at compile time. Each id is a
 * named constant to pass to UIManager, and a table pairs the constant with its name as text.
 * UIManager takes that table, wrapped as Provider, into its search list behind the meta registry,
 * which lets GetPanelNameById turn an id back into a name.
 */
#pragma once

#include "ui/manager/AssetPathProvider.h"

#include <array>

namespace ui {

/// The ids of the game's screens (a name both registries hold has the same id in both).
struct UIPanels {
    // UIManager compares ids as exact strings, case included, so an altered character means a
    // different panel to it.
    static constexpr const char* MenuPanel = "d4876a922262b4097803be66e6f555fa";
    static constexpr const char* LosePanel = "b7d00f8abd0d2405786e0a6bb215ad2c";
    static constexpr const char* NotificationPopupPanel = "9d201451a9181403ebca3eb043459198";
    static constexpr const char* DialoguePopupPanel = "c59612a4b57a248d1949fb36d2cc7bc8";
    static constexpr const char* ResultPanel = "007c4070b9869462dacbaf6f0a04eaed";
    static constexpr const char* RestartPanel = "603a8a9e241c2415d883616a60e41ce7";
    static constexpr const char* ConfirmPopupPanel = "f596e10b517dd461e96f2d4e2f628701";
    static constexpr const char* CoinsPanel = "15d617a8cbbb645e5bd1aa43a77f8057";
    static constexpr const char* LoadingPanel = "6047015e28a30406eb835efa486bfb5d";
    // Given this id, GetPanelNameById passes over the meta registry if that does not hold it,
    // reaches the GamePanel row here and returns the text GamePanel.
    static constexpr const char* GamePanel = "d57116520a1b74982b6e6f20b9474047";
    static constexpr const char* ShopPanel = "f9f96188361c546bcb2aeb68379510af";
    static constexpr const char* TransactPanel = "c49b849c140271949aa3f1bf38ee7b9f";
    static constexpr const char* BonusProgressGiftPanel = "4b2a6d868f9cf4312880843119589477";
    static constexpr const char* LoseFinalPanel = "b861a4422ffdb43de832e68faba97562";
    static constexpr const char* FortuneWheelPanel = "dba243e1826734b4bb7e7b299df7e416";
    static constexpr const char* CustomFortuneWheelPanel = "8dd1c84b4c49646e6b918b89c63d18b2";
    static constexpr const char* WeaponSetRandomPanel = "17dfc491a5f5a414ebc30f6ba6f5f7ee";
    static constexpr const char* BonusLevelGiftPanel = "098a67e3251464b7a98dd84ed4a3b91e";
    static constexpr const char* PersonSkinRandomPanel = "c12e3e8c3f43c493784ac576ec65bbf8";
    // The GameEvent panels have ids of their own, so showing GameEventGamePanel does not make
    // IsShow true for GamePanel.
    static constexpr const char* GameEventStartPanel = "13d142cf18f3c45b1b096d07225db376";
    static constexpr const char* GameEventGamePanel = "630a4e04a056d45ddbad333211e4bab4";
    static constexpr const char* GameEventResultPanel = "c9e744ed571f44f439c4dfe17abc3dd1";
    static constexpr const char* GameEventMapPanel = "879e8e849538a4483a7a2b8ed69e94cb";
    static constexpr const char* GameEventLevelGiftPanel = "381fcb82c857e4aa08e71a95e464f4a0";
    static constexpr const char* GameEventLosePanel = "1b5ec7e56c877439ba0474ab8f62791c";
    // A new panel needs its constant, a row in the table below and a larger array size: a 27th row
    // does not compile while the size is 26. A panel left out of the table can still be requested
    // by its id, but this registry cannot supply its name. The table has to stay above Provider,
    // whose initializer reads it.
    static constexpr const char* GameEventReviewPanel = "392ef49cf8de24ceaa0440e2c2659d9e";

    /// The constants in declaration order, for GetPanelNameById.
    static constexpr std::array<ui::PanelIdConstant, 26> Constants{{
        {"MenuPanel", MenuPanel},
        {"LosePanel", LosePanel},
        {"NotificationPopupPanel", NotificationPopupPanel},
        {"DialoguePopupPanel", DialoguePopupPanel},
        {"ResultPanel", ResultPanel},
        {"RestartPanel", RestartPanel},
        {"ConfirmPopupPanel", ConfirmPopupPanel},
        {"CoinsPanel", CoinsPanel},
        {"LoadingPanel", LoadingPanel},
        {"GamePanel", GamePanel},
        {"ShopPanel", ShopPanel},
        {"TransactPanel", TransactPanel},
        {"BonusProgressGiftPanel", BonusProgressGiftPanel},
        {"LoseFinalPanel", LoseFinalPanel},
        {"FortuneWheelPanel", FortuneWheelPanel},
        {"CustomFortuneWheelPanel", CustomFortuneWheelPanel},
        {"WeaponSetRandomPanel", WeaponSetRandomPanel},
        {"BonusLevelGiftPanel", BonusLevelGiftPanel},
        {"PersonSkinRandomPanel", PersonSkinRandomPanel},
        {"GameEventStartPanel", GameEventStartPanel},
        {"GameEventGamePanel", GameEventGamePanel},
        {"GameEventResultPanel", GameEventResultPanel},
        {"GameEventMapPanel", GameEventMapPanel},
        {"GameEventLevelGiftPanel", GameEventLevelGiftPanel},
        {"GameEventLosePanel", GameEventLosePanel},
        {"GameEventReviewPanel", GameEventReviewPanel},
    }};
    static constexpr ui::AssetPathProvider Provider{"UIPanels", Constants};
};

} // namespace ui
