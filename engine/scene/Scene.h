#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;

/// A loaded (or loading) scene as a value. It reads as invalid once the scene is unloaded or the
/// scene manager is gone; a default Scene is invalid.
class Scene {
public:
    /// What the manager keeps of one scene.
    struct Record {
        SceneManager* manager = nullptr;
        int id = 0;
        std::string name;
        std::string path;
        int buildIndex = -1;
        bool loaded = false;
    };

    Scene() = default;
    explicit Scene(std::weak_ptr<const Record> record) : m_record(std::move(record)) {}

    bool IsValid() const { return !m_record.expired(); }
    bool IsLoaded() const;
    /// Empty for an invalid scene.
    std::string Name() const;
    std::string Path() const;
    /// -1 for scenes outside the build list and for an invalid scene.
    int BuildIndex() const;
    /// The scene id its root objects carry (GameObject::SceneId); 0 for an invalid scene.
    int Handle() const;
    std::size_t RootCount() const { return GetRootGameObjects().size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.Handle() == b.Handle(); }

private:
    std::weak_ptr<const Record> m_record;
};

} // namespace engine
