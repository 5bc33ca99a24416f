/*
 * Keeps a figure's weapon set and stored pose, and applies that pose to the handles of its IK
 * controller. Awake starts loading both assets from their references, while the setters can supply
 * them directly; whichever fills a member first keeps a load from replacing it.
 * SetDummyToSaveLocalPositions then matches handles to pose items by object name, and has to be
 * called once the controller and pose are present. GetLevelId separately derives an id from the
 * name of the current level object.
 */
#include "game/characters/handles/DummyPositionStorage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/handles/DummyPositionConfig.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/items/WeaponSet.h"
#include "game/levels/AbstractCustomLevelInfo.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<DummyPositionStorage>("DummyPositionStorage")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
// The names m_dummyPositionConfig and m_weaponSet bind to the asset references here, not to the
// loaded pointers that carry those names in the class.
const auto kFields =
    engine::FieldRegistration<DummyPositionStorage>("DummyPositionStorage")
        .Field("m_ikController", &DummyPositionStorage::m_ikController)
        .Field("m_dummyPositionConfig", &DummyPositionStorage::m_dummyPositionConfigReference)
        .Field("m_weaponSet", &DummyPositionStorage::m_weaponSetReference)
        .Field("Index", &DummyPositionStorage::Index);

constexpr std::string_view kCloneSuffix = "(Clone)";

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    // This search can't fail, since a non-blank character was found above. For two spaces, "A1"
    // and one space, first is 2 and last is 3, so two characters are kept.
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
} // namespace

void DummyPositionStorage::InjectDependencies(engine::DiContainer& container) {
    if (auto data = container.TryResolve<framework::GameDataModel>()) {
        m_dataModel = std::move(data);
    }
}

void DummyPositionStorage::Awake() {
    LoadInto(m_weaponSetReference, &DummyPositionStorage::m_weaponSet);
    LoadInto(m_dummyPositionConfigReference, &DummyPositionStorage::m_dummyPositionConfig);
}

template <typename T>
void DummyPositionStorage::LoadInto(engine::AssetReference& reference,
                                    std::shared_ptr<T> DummyPositionStorage::*member) {
    // A member that was set before waking makes the load unnecessary, so it isn't started.
    if (this->*member || !reference.RuntimeKeyIsValid()) {
        return;
    }
    const engine::AssetOperationHandle load =
        reference.LoadAssetAsync(engine::TypeRegistry::Instance().Find<T>());
    const auto take = [self = engine::Handle<DummyPositionStorage>(this),
                       member](const engine::AssetOperationHandle& done) {
        // Checked again on completion because a setter may have filled the member while the load
        // ran; the handle covers a storage destroyed in the meantime.
        if (self && !((*self).*member)) {
            (*self).*member = done.Result().As<T>();
        }
    };
    // A finished load is taken at once, so the member can be ready when Awake returns; a pending
    // one is taken through its completion event.
    if (load.IsDone()) {
        take(load);
    } else if (load.IsValid()) {
        load.Completed().Add(take);
    }
}

void DummyPositionStorage::OnDestroy() {
    for (engine::AssetReference* reference : {&m_weaponSetReference, &m_dummyPositionConfigReference}) {
        if (reference->IsValid()) {
            reference->ReleaseAsset();
        }
    }
}

void DummyPositionStorage::SetDummyPositionConfig(std::shared_ptr<game::DummyPositionConfig> config) {
    m_dummyPositionConfig = std::move(config);
}

void DummyPositionStorage::SetWeaponSet(std::shared_ptr<game::WeaponSet> weaponSet) {
    m_weaponSet = std::move(weaponSet);
}

void DummyPositionStorage::SetDummyPositionStorageItem(const DummyPositionStorageItem& item) {
    // Replaces all three, even with empty values, but moves no handle; the pose shows after
    // SetDummyToSaveLocalPositions. A pointer left null here can still be filled by a load that
    // finishes later.
    m_ikController = item.IKController;
    m_weaponSet = item.WeaponSet;
    m_dummyPositionConfig = item.DummyPositionConfig;
}

void DummyPositionStorage::SetDummyToSaveLocalPositions() {
    const game::IKController* controller = m_ikController.Get();
    if (!m_dummyPositionConfig || controller == nullptr) {
        return;
    }
    const auto& handles = controller->DummyControllers();
    const auto& items = m_dummyPositionConfig->DummyControllerPositions();
    // Compares plain list sizes, so handles that no longer resolve count too: 12 handles against
    // 11 items moves nothing.
    if (items.empty() || items.size() != handles.size()) {
        return;
    }
    for (const engine::Handle<DummyController>& handle : handles) {
        DummyController* dummy = handle.Get();
        if (dummy == nullptr) {
            continue;
        }
        // Equal counts don't guarantee equal names, so a handle the pose doesn't name stays where
        // it is.
        if (const glm::vec3* position = GetDummyControllerPosition(*dummy)) {
            dummy->GetTransform().SetLocalPosition(*position);
        }
    }
}

const glm::vec3*
DummyPositionStorage::GetDummyControllerPosition(const DummyController& dummyController) const {
    if (!m_dummyPositionConfig) {
        return nullptr;
    }
    const auto* item =
        m_dummyPositionConfig->GetDummyControllerPosition(dummyController.GetGameObject().Name());
    return item != nullptr ? &item->Position : nullptr;
}

engine::Component* DummyPositionStorage::GetAbstractLevelInfo() const {
    // With a data model its answer is final, even when null; the parents are searched only without
    // one.
    if (m_dataModel) {
        return m_dataModel->AbstractCustomLevelInfo();
    }
    return GetComponentInParent<AbstractCustomLevelInfo>(true);
}

std::string DummyPositionStorage::GetLevelId() {
    // The level found is kept and looked up again only when the handle is empty.
    if (!m_abstractCustomLevelInfo) {
        m_abstractCustomLevelInfo = GetAbstractLevelInfo();
    }
    const engine::Component* level = m_abstractCustomLevelInfo.Get();
    if (level == nullptr) {
        return "ERROR";
    }
    std::string name = level->GetGameObject().Name();
    // Repeats until no suffix is left, wherever it stands: "Cave (Clone)(Clone)" becomes "Cave "
    // and, after the trim, "Cave".
    for (auto at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix)) {
        name.erase(at, kCloneSuffix.size());
    }
    return Trim(std::move(name));
}

} // namespace game
