#pragma once

#include "engine/core/Behaviour.h"
#include "game/levels/LevelConfig.h"

#include <memory>

namespace game {

/// Base of every level object: the root component of a sub-level template, or the game scene's fixed
/// level object that takes a level configuration asset as its data.
class LevelInfo : public engine::Behaviour {
public:
    /// Stores the configuration (none for a template level).
    virtual void Initialize(std::shared_ptr<LevelConfig> config) { BaseLevelConfig = std::move(config); }
    virtual void DeInitialize() { BaseLevelConfig = nullptr; }
    virtual void Tick() {}

    std::shared_ptr<LevelConfig> BaseLevelConfig;
};

/// A level object whose configuration is of one type; a configuration of another type is logged as a
/// fault of the level's set-up.
template <typename T>
class TypedLevelInfo : public LevelInfo {
public:
    void Initialize(std::shared_ptr<LevelConfig> config) override {
        LevelInfo::Initialize(config);
        LevelConfigOf = std::dynamic_pointer_cast<T>(config);
        if (config != nullptr && LevelConfigOf == nullptr) {
            ReportWrongConfig();
        }
    }
    void DeInitialize() override {
        LevelConfigOf = nullptr;
        LevelInfo::DeInitialize();
    }

    std::shared_ptr<T> LevelConfigOf;

private:
    void ReportWrongConfig();
};

} // namespace game

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

template <typename T>
void game::TypedLevelInfo<T>::ReportWrongConfig() {
    engine::Log::Error("ERROR: TypedLevelInfo: Initialize: the level '" + GetGameObject().Name() +
                       "' got a configuration of another type");
}
