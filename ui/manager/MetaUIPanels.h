/*
 * Gives each framework screen a compile-time id and lists the same ids with their names in a
 * table. Code that knows its screen uses the constant directly; a search from id to name goes
 * through Provider, which views the table.
 */
#pragma once

#include "ui/manager/AssetPathProvider.h"

#include <array>

namespace ui::meta {

/// The ids of the framework's screens.
struct UIPanels {
    // A new screen needs a constant here, a row in Constants and a larger array size. Too small a
    // size does not compile, but too large a one does and leaves empty entries at the end. These
    // are plain C strings, so == between two of them compares addresses; the string views in the
    // table compare by content.
    static constexpr const char* BaseTutorialPanel = "9a373a01979e643c58f6aea9e644afca";
    static constexpr const char* BonusProgressGiftPanel = "4b2a6d868f9cf4312880843119589477";
    static constexpr const char* ConfirmPopupPanel = "f596e10b517dd461e96f2d4e2f628701";
    static constexpr const char* DialoguePopupPanel = "c59612a4b57a248d1949fb36d2cc7bc8";
    static constexpr const char* NotificationPopupPanel = "9d201451a9181403ebca3eb043459198";
    static constexpr const char* FortuneWheelPanel = "dba243e1826734b4bb7e7b299df7e416";
    static constexpr const char* LosePanel = "b7d00f8abd0d2405786e0a6bb215ad2c";
    static constexpr const char* MenuPanel = "d4876a922262b4097803be66e6f555fa";
    static constexpr const char* GiftsPanel = "3448d6e2511b841458b44b37a2e719bd";
    static constexpr const char* LevelMapPanel = "616bbd98feb964c30a84b191451b2674";
    static constexpr const char* LootboxPanel = "dfa58d9ff43864a0fbbf0ed8c105f4ce";
    static constexpr const char* CoinsPanel = "15d617a8cbbb645e5bd1aa43a77f8057";
    static constexpr const char* ResultPanel = "007c4070b9869462dacbaf6f0a04eaed";
    static constexpr const char* ShopPanel = "f9f96188361c546bcb2aeb68379510af";
    static constexpr const char* RestartPanel = "603a8a9e241c2415d883616a60e41ce7";
    static constexpr const char* LoadingPanel = "6047015e28a30406eb835efa486bfb5d";
    static constexpr const char* SettingsPanel = "2b38aa7e0953e47cb8de6ff426a62d4e";

    /// The constants in declaration order, for GetPanelNameById.
    static constexpr std::array<ui::PanelIdConstant, 17> Constants{{
        {"BaseTutorialPanel", BaseTutorialPanel},
        {"BonusProgressGiftPanel", BonusProgressGiftPanel},
        {"ConfirmPopupPanel", ConfirmPopupPanel},
        {"DialoguePopupPanel", DialoguePopupPanel},
        {"NotificationPopupPanel", NotificationPopupPanel},
        {"FortuneWheelPanel", FortuneWheelPanel},
        {"LosePanel", LosePanel},
        {"MenuPanel", MenuPanel},
        {"GiftsPanel", GiftsPanel},
        {"LevelMapPanel", LevelMapPanel},
        {"LootboxPanel", LootboxPanel},
        {"CoinsPanel", CoinsPanel},
        {"ResultPanel", ResultPanel},
        {"ShopPanel", ShopPanel},
        {"RestartPanel", RestartPanel},
        {"LoadingPanel", LoadingPanel},
        {"SettingsPanel", SettingsPanel},
    }};
    // Provider holds a span, not a copy, which is sound because Constants has static storage. It
    // must stay below Constants, since its initialiser can only use members declared before it.
    static constexpr ui::AssetPathProvider Provider{"Meta.UI.UIPanels", Constants};
};

} // namespace ui::meta
