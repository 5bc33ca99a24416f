#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class TypeInfo;

/// One component of a scene or template file: its type, local id and field values, as read.
struct ComponentDescription {
    const TypeInfo* type = nullptr;
    std::string id;
    bool enabled = true;
    /// Field values, applied to each new instance.
    nlohmann::json fields = nlohmann::json::object();
    /// A detached instance with the fields filled (references left empty), made when the file was
    /// checked: lets code read a template's settings without instantiating it. Belongs to no object.
    std::shared_ptr<void> prototype;
};

/// One object of a scene or template file with its components and children, as read.
struct ObjectDescription {
    std::string name = "GameObject";
    std::string id;
    /// Names from the file's root down ("Root/Arm/Hand"), for messages.
    std::string path;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    /// Transform, or a registered subclass of it (a UI rect, for one), and its own fields.
    const TypeInfo* transformType = nullptr;
    nlohmann::json transformFields = nlohmann::json::object();
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
};

} // namespace engine
