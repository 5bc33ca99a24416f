#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"

namespace framework {
class GameDataModel;
}

namespace game {

class DummyController;
class DummyPositionConfig;
class IKController;
class WeaponSet;

/// Holds the stored pose of one posed figure (an enemy, a wall's figure) and puts its handles there.
class DummyPositionStorage : public engine::Behaviour, public engine::IInjectable {
public:
    /// What a body swap hands from the old storage to the new one.
    struct DummyPositionStorageItem {
        engine::Handle<game::IKController> IKController;
        std::shared_ptr<game::WeaponSet> WeaponSet;
        std::shared_ptr<game::DummyPositionConfig> DummyPositionConfig;
    };

    /// Resolves the game data (which level object is shown).
    void InjectDependencies(engine::DiContainer& container) override;

    /// Takes the item's controller, weapon set and pose.
    void SetDummyPositionStorageItem(const DummyPositionStorageItem& item);
    /// Puts every handle the pose names at its stored local position, only when the pose has as many
    /// items as the body has handles (a pose made for another body is left alone).
    void SetDummyToSaveLocalPositions();
    /// The stored position of the handle (by its object's name), or null.
    const glm::vec3* GetDummyControllerPosition(const DummyController& dummyController) const;
    /// The level object now shown, else the one among the parents; null when there is none.
    engine::Component* GetAbstractLevelInfo() const;
    /// The level object's name without "(Clone)"; "ERROR" without one.
    std::string GetLevelId();

    const std::shared_ptr<game::DummyPositionConfig>& DummyPositionConfig() const {
        return m_dummyPositionConfig;
    }
    void SetDummyPositionConfig(std::shared_ptr<game::DummyPositionConfig> config);

    /// The weapon set the figure holds in this pose, or none.
    const std::shared_ptr<game::WeaponSet>& WeaponSet() const { return m_weaponSet; }
    void SetWeaponSet(std::shared_ptr<game::WeaponSet> weaponSet);

    engine::Handle<game::IKController> m_ikController;
    /// The weapon set and the pose, loaded when the storage wakes unless they are set first.
    engine::AssetReference m_weaponSetReference;
    engine::AssetReference m_dummyPositionConfigReference;
    int Index = -1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Loads the reference into the member unless the member is set by then.
    template <typename T>
    void LoadInto(engine::AssetReference& reference, std::shared_ptr<T> DummyPositionStorage::*member);

    std::shared_ptr<game::WeaponSet> m_weaponSet;
    std::shared_ptr<game::DummyPositionConfig> m_dummyPositionConfig;
    std::shared_ptr<framework::GameDataModel> m_dataModel;
    engine::Handle<engine::Component> m_abstractCustomLevelInfo;
};

} // namespace game
