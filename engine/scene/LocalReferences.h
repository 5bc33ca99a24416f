#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Component;
class GameObject;
struct ComponentDescription;
struct ObjectDescription;

/// What the local ids of one file name: while checking a file only the descriptions, while building
/// instances also the live objects and components made from them.
class LocalReferences {
public:
    /// An object id gives the object; a component id also gives the component.
    struct Target {
        const ObjectDescription* object = nullptr;
        const ComponentDescription* component = nullptr;
    };

    /// False when the id is taken already.
    bool Add(const std::string& id, Target target) { return m_ids.emplace(id, target).second; }
    const Target* Find(const std::string& id) const {
        const auto it = m_ids.find(id);
        return it != m_ids.end() ? &it->second : nullptr;
    }

    void SetLive(const ObjectDescription& description, GameObject& object) {
        m_objects[&description] = &object;
    }
    void SetLive(const ComponentDescription& description, Component& component) {
        m_components[&description] = &component;
    }
    /// Null while only checking.
    GameObject* LiveObject(const ObjectDescription& description) const;
    Component* LiveComponent(const ComponentDescription& description) const;

private:
    std::unordered_map<std::string, Target> m_ids;
    std::unordered_map<const ObjectDescription*, GameObject*> m_objects;
    std::unordered_map<const ComponentDescription*, Component*> m_components;
};

} // namespace engine
