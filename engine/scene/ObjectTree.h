#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/LocalReferences.h"
#include "engine/scene/ObjectDescription.h"

namespace engine {

class AssetDatabase;

/// The objects of one scene or template file, read and checked once: their descriptions and what
/// their local ids name. Instances are built from it any number of times (ObjectBuilder).
///
/// File form (scenes hold "objects", a list of roots; templates hold "root", one object):
///   {
///     "name": "Player", "id": "player", "active": true, "layer": "Default", "tag": "Player",
///     "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
///     "components": [
///       {"type": "Mover", "id": "mover", "enabled": true,
///        "fields": {"m_speed": 2.5, "m_target": {"$ref": "target"}, "m_hit": {"$asset": "Sounds/hit"}}}
///     ],
///     "children": [{"name": "Target", "id": "target"}]
///   }
/// Every member is optional except a component's "type"; rotation is Euler degrees; the layer is a name
/// or 0..31. The transform may name a registered Transform subclass, "type": "RectTransform", and set
/// its registered "fields" like a component's. Ids are unique within the file and name objects or components
/// for {"$ref": ...} fields. Field values are spelled as FieldValue.h describes. Unknown members, component
/// types, fields, bad values and dangling references fail the whole file with its name, the object path and
/// the field.
class ObjectTree {
public:
    /// Reads a list of root objects (the JSON array) of the named file. Nothing, and the first
    /// problem in error (every problem is logged), when the file is not sound.
    static std::optional<ObjectTree> Read(const nlohmann::json& roots, std::string file,
                                          std::weak_ptr<AssetDatabase> database, std::string& error);

    ObjectTree(ObjectTree&&) = default;
    ObjectTree& operator=(ObjectTree&&) = default;

    const std::string& File() const { return m_file; }
    const std::vector<ObjectDescription>& Roots() const { return *m_roots; }
    const LocalReferences& References() const { return *m_references; }
    const std::weak_ptr<AssetDatabase>& Database() const { return m_database; }

private:
    ObjectTree() = default;

    std::string m_file;
    /// Held by pointer so the references into it survive moves.
    std::unique_ptr<std::vector<ObjectDescription>> m_roots;
    std::unique_ptr<LocalReferences> m_references;
    std::weak_ptr<AssetDatabase> m_database;
};

/// Reads a JSON file, logging and reporting in error why it could not (missing, unreadable, not JSON).
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error);

} // namespace engine
