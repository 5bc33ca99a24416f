/*
 * Turns scene or template JSON into an ObjectTree in two passes that share a FieldReadContext,
 * which gathers the errors, and a LocalReferences table of ids. TreeReader first builds the
 * descriptions, looks up types and claims ids, keeping field values as raw JSON. CheckFields then
 * applies those values to detached instances; by then the ids are all claimed, so a reference may
 * name an object further down the file. ReadJsonFile supplies the parsed JSON for callers that
 * start from a path.
 */
#include "engine/scene/ObjectTree.h"

#include <fstream>
#include <sstream>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistry.h"
#include "engine/scene/FieldValue.h"

namespace engine {
namespace {

/// Reads descriptions from JSON, reporting through the context.
class TreeReader {
public:
    TreeReader(FieldReadContext& context, LocalReferences& references)
        : m_context(context), m_references(references) {}

    // Fills one description and, through ReadObjects, its whole subtree. False means that
    // something below failed and was reported to the context, in which case the description may be
    // only partly filled.
    bool ReadObject(const nlohmann::json& json, const std::string& parentPath, ObjectDescription& object) {
        m_context.SetComponent({});
        // There is no name to extend the path with yet, so the message points at the parent.
        if (!json.is_object()) {
            m_context.SetObjectPath(parentPath);
            return m_context.Fail("an object must be a JSON object, not " + JsonExcerpt(json));
        }
        // The name is read ahead of the loop because nlohmann::json visits members in key order,
        // "children" before "name", and the children's paths need it. With parentPath "Root" and
        // the name "Arm" the path is "Root/Arm". A name that is not a string is left to
        // ReadMember, and the path uses the default name.
        if (const auto name = json.find("name"); name != json.end() && name->is_string()) {
            object.name = name->get<std::string>();
        }
        object.path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
        object.transformType = TypeRegistry::Instance().Find<Transform>();
        m_context.SetObjectPath(object.path);
        // Each read below stands to the left of &&, so it runs even when an earlier one failed:
        // the remaining problems are still reported and the result stays false. Swapping the
        // operands would stop at the first failure. The same order is kept in the other loops of
        // this reader and in CheckFields.
        bool read = true;
        for (const auto& [member, value] : json.items()) {
            if (member == "children") {
                read = ReadObjects(value, object.path, object.children) && read;
                // Reading the children moved the context to the last of them, so the path and
                // component are set back before this object's later members are read.
                m_context.SetObjectPath(object.path);
                m_context.SetComponent({});
                continue;
            }
            FieldScope scope(m_context, member);
            read = ReadMember(member, value, object) && read;
        }
        return read;
    }

    bool ReadObjects(const nlohmann::json& json, const std::string& parentPath,
                     std::vector<ObjectDescription>& out) {
        if (!json.is_array()) {
            m_context.SetObjectPath(parentPath);
            return m_context.Fail("objects must be a JSON array, not " + JsonExcerpt(json));
        }
        // Sized once before reading, because Claim stores the addresses of these elements. Growing
        // the vector while reading could move them and leave the stored targets dangling.
        out.resize(json.size());
        bool read = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            read = ReadObject(json[i], parentPath, out[i]) && read;
        }
        return read;
    }

private:
    bool ReadMember(const std::string& member, const nlohmann::json& value, ObjectDescription& object) {
        if (member == "name") {
            return ReadFieldValue(value, object.name, m_context);
        }
        if (member == "id") {
            // A null component in the target marks the id as naming the object itself.
            return ReadFieldValue(value, object.id, m_context) && Claim(object.id, {&object, nullptr});
        }
        if (member == "active") {
            return ReadFieldValue(value, object.active, m_context);
        }
        if (member == "tag") {
            return ReadFieldValue(value, object.tag, m_context);
        }
        if (member == "layer") {
            return ReadLayer(value, object.layer);
        }
        if (member == "transform") {
            return ReadTransform(value, object);
        }
        if (member == "components") {
            return ReadComponents(value, object);
        }
        return m_context.Fail("unknown member of an object");
    }

    // Reached only for an "id" member that is present and was read. Leaving the id out is fine,
    // while writing an empty one is an error. Objects and components share the one table, so an
    // object and a component cannot use the same id either.
    bool Claim(const std::string& id, LocalReferences::Target target) {
        if (id.empty()) {
            return m_context.Fail("an id must not be empty");
        }
        return m_references.Add(id, target) ||
               m_context.Fail("the id '" + id + "' is used twice in this file");
    }

    bool ReadLayer(const nlohmann::json& value, int& layer) {
        if (value.is_string()) {
            // An unknown name comes back negative, which is the failure tested on the next line.
            layer = Layers::NameToLayer(value.get<std::string>());
            return layer >= 0 || m_context.Fail("no layer is named " + JsonExcerpt(value));
        }
        // The range is tested only after the value was read as a number, so a wrong type gives one
        // message, not two. A layer of -1 reads well as an integer and then fails the range test.
        return ReadFieldValue(value, layer, m_context) &&
               ((layer >= 0 && layer < Layers::kCount) ||
                m_context.Fail("a layer is 0..31, not " + JsonExcerpt(value)));
    }

    // Members that are absent keep the defaults of ObjectDescription: zero position, identity
    // rotation and unit scale.
    bool ReadTransform(const nlohmann::json& value, ObjectDescription& object) {
        if (!value.is_object()) {
            return m_context.Fail("must be an object, not " + JsonExcerpt(value));
        }
        bool read = true;
        for (const auto& [member, item] : value.items()) {
            FieldScope scope(m_context, member);
            if (member == "position") {
                read = ReadFieldValue(item, object.position, m_context) && read;
            } else if (member == "rotation") {
                read = ReadFieldValue(item, object.rotation, m_context) && read;
            } else if (member == "scale") {
                read = ReadFieldValue(item, object.scale, m_context) && read;
            } else if (member == "type") {
                read = ReadTransformType(item, object) && read;
            } else if (member == "fields") {
                // Kept raw because "fields" is visited before "type" in key order, so the type
                // that has to interpret the values may not be known yet. CheckFields applies them
                // later.
                object.transformFields = item;
            } else {
                read = m_context.Fail("unknown member of a transform") && read;
            }
        }
        return read;
    }

    bool ReadTransformType(const nlohmann::json& value, ObjectDescription& object) {
        std::string name;
        if (!ReadFieldValue(value, name, m_context)) {
            return false;
        }
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        // CanCreate matters because CheckFields makes an instance of this type when the transform
        // has fields.
        if (type == nullptr || !type->IsA<Transform>() || !type->CanCreate()) {
            return m_context.Fail("'" + name + "' is not a Transform type that can be created");
        }
        object.transformType = type;
        return true;
    }

    bool ReadComponents(const nlohmann::json& value, ObjectDescription& object) {
        if (!value.is_array()) {
            return m_context.Fail("must be an array, not " + JsonExcerpt(value));
        }
        // Sized up front for the same reason as the objects: Claim keeps the address of a
        // component that has an id.
        object.components.resize(value.size());
        bool read = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The index becomes part of the field position, so a bad "enabled" in the third
            // component is reported within the nested scopes "components", "2" and "enabled".
            FieldScope scope(m_context, std::to_string(i));
            read = ReadComponent(value[i], object, object.components[i]) && read;
        }
        return read;
    }

    bool ReadComponent(const nlohmann::json& json, const ObjectDescription& object,
                       ComponentDescription& component) {
        // The order of the tests matters: on a const json, operator[] must not be used with a
        // missing key, so contains comes first.
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
            return m_context.Fail("a component is an object with a \"type\" name, not " + JsonExcerpt(json));
        }
        const std::string typeName = json["type"].get<std::string>();
        // Looked up before the loop because "enabled" is visited ahead of "type" and needs the
        // type for its Behaviour test.
        component.type = FindComponentType(typeName);
        if (component.type == nullptr) {
            return false;
        }
        bool read = true;
        for (const auto& [member, value] : json.items()) {
            FieldScope scope(m_context, member);
            if (member == "id") {
                read = ReadFieldValue(value, component.id, m_context) &&
                       Claim(component.id, {&object, &component}) && read;
            } else if (member == "enabled") {
                // True is accepted on every component type; false needs a Behaviour.
                read = ReadFieldValue(value, component.enabled, m_context) &&
                       (component.enabled || component.type->IsA<Behaviour>() ||
                        m_context.Fail("only a Behaviour can be disabled")) &&
                       read;
            } else if (member == "fields") {
                component.fields = value;
            } else if (member != "type") {
                read = m_context.Fail("unknown member of a component") && read;
            }
        }
        return read;
    }

    // Returns null after reporting the reason, so the caller just stops. The Transform test comes
    // before the general one to give a message that says where a transform type belongs.
    const TypeInfo* FindComponentType(const std::string& name) {
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        if (type == nullptr) {
            m_context.Fail("unknown component type '" + name + "'");
            return nullptr;
        }
        if (type->IsA<Transform>()) {
            m_context.Fail("'" + name + "' is set through the object's \"transform\", not as a component");
            return nullptr;
        }
        if (!type->IsA<Component>() || !type->CanCreate()) {
            m_context.Fail("'" + name + "' is not a component type that can be created");
            return nullptr;
        }
        return type;
    }

    FieldReadContext& m_context;
    LocalReferences& m_references;
};

/// Fills a detached instance of every component with its fields: finds wrong values and dangling
/// references before any instance is built, and keeps the instance as the component's prototype.
bool CheckFields(std::vector<ObjectDescription>& objects, FieldReadContext& context) {
    bool checked = true;
    for (ObjectDescription& object : objects) {
        context.SetObjectPath(object.path);
        // Without fields there is nothing to check, so no transform is made. Otherwise the
        // instance serves the check alone and is dropped at the end of this block.
        if (!object.transformFields.empty()) {
            const TypeInfo& type = *object.transformType;
            context.SetComponent(type.Name());
            const std::shared_ptr<void> transform = type.Create();
            checked = FieldRegistry::Instance().ReadObject(type, transform.get(), object.transformFields,
                                                           context) &&
                      checked;
        }
        for (ComponentDescription& component : object.components) {
            context.SetComponent(component.type->Name());
            // Made even when the component has no fields, since FindRootPrototype hands this
            // instance out.
            component.prototype = component.type->Create();
            checked = FieldRegistry::Instance().ReadObject(*component.type, component.prototype.get(),
                                                           component.fields, context) &&
                      checked;
        }
        context.SetComponent({});
        checked = CheckFields(object.children, context) && checked;
    }
    return checked;
}

} // namespace

std::optional<ObjectTree> ObjectTree::Read(const nlohmann::json& roots, std::string file,
                                           std::weak_ptr<AssetDatabase> database, std::string& error) {
    ObjectTree tree;
    tree.m_file = std::move(file);
    tree.m_roots = std::make_unique<std::vector<ObjectDescription>>();
    tree.m_references = std::make_unique<LocalReferences>();
    tree.m_database = std::move(database);
    FieldReadContext context(tree.m_file, tree.m_references.get(), tree.m_database);
    TreeReader reader(context, *tree.m_references);
    // The short circuit is needed: CheckFields dereferences component.type, which stays null after
    // a failed lookup. As a result, wrong field values are reported only once the structure of the
    // file reads without errors.
    if (!reader.ReadObjects(roots, {}, *tree.m_roots) || !CheckFields(*tree.m_roots, context)) {
        error = context.Error();
        return std::nullopt;
    }
    return tree;
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as they are in the file, without newline translation.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = path + ": cannot be read";
        Log::Error(error);
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    std::string reason;
    std::optional<nlohmann::json> json = ParseJsonText(text.str(), reason);
    // Tests whether parsing gave a value, not what the value is: a JSON null or false still counts
    // as a result, and its form is left to the caller to judge.
    if (!json) {
        error = path + ": is not valid JSON: " + reason;
        Log::Error(error);
    }
    return json;
}

} // namespace engine
