/*
 * Reads scene data through a weak reference to the manager's record, which each getter locks for
 * the length of the call, so holding a Scene keeps nothing alive.
 */
#include "engine/scene/Scene.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {
bool Scene::IsLoaded() const {
    const auto record = m_record.lock();
    return record != nullptr && record->loaded;
}

std::string Scene::Name() const {
    const auto record = m_record.lock();
    return record != nullptr ? record->name : std::string();
}

std::string Scene::Path() const {
    const auto record = m_record.lock();
    return record != nullptr ? record->path : std::string();
}

int Scene::BuildIndex() const {
    const auto record = m_record.lock();
    return record != nullptr ? record->buildIndex : -1;
}

int Scene::Handle() const {
    const auto record = m_record.lock();
    return record != nullptr ? record->id : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const auto record = m_record.lock();
    // A queued load already has a record and a handle, but its root list stays empty until the
    // loaded flag is set.
    return record != nullptr && record->loaded ? record->manager->Objects().RootObjects(record->id)
                                               : std::vector<GameObject*>{};
}

} // namespace engine
