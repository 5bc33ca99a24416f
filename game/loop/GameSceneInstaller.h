#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/InstallerBehaviour.h"

namespace game {

class CamerasManager;
class DirectionLightManager;
class DummyManager;
class LevelLoader;

/// The game scene's installer: the scene's cameras, light and pose-handle managers go into the parent
/// of the scene's container, and its level loader into the scene's container, where the states and the
/// debug options take it.
class GameSceneInstaller : public engine::InstallerBehaviour {
public:
    void InstallBindings(engine::DiContainer& container) override;

    engine::Handle<CamerasManager> m_camerasManager;
    engine::Handle<DirectionLightManager> m_directionLightManager;
    engine::Handle<DummyManager> m_dummyManager;
    engine::Handle<LevelLoader> m_levelLoader;
};

} // namespace game
