#pragma once

#include "framework/bootstrap/ScriptableModuleInstaller.h"

namespace shop {

/// The shop module's installer with the framework's default items: the shop data, the debug entry and
/// the start-up step that grants the default entries of the shop's tabs.
class Installer : public framework::ScriptableModuleInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

/// The game's shop installer: the same with the game's default items, which also keep the saved orders of
/// skins and weapon sets complete and put default weapon sets into the weapon-choice slots.
class CustomShopInstaller : public framework::ScriptableModuleInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace shop
