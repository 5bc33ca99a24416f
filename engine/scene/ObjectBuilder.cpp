/*
 * Builds live objects from a tree of descriptions in separate passes. The first creates the
 * objects and components under inactive roots and notes which description each came from; the
 * second fills the fields, when references can already reach objects that stand later in the tree.
 * Create then runs the callback over the components and returns the roots still inactive. Activate
 * is a separate call, so the caller can do further work before any object wakes.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldReadContext.h"
#include "engine/scene/FieldRegistry.h"
#include "engine/scene/ObjectTree.h"

namespace engine {
namespace {

/// One build's live objects, keyed by the descriptions they came from.
class Build {
public:
    // Copies the tree's references, so the live pointers belong to this build and the const tree
    // can serve again. The entries are keyed by the addresses of the tree's descriptions, so the
    // tree must outlive the build.
    explicit Build(const ObjectTree& tree) : m_tree(tree), m_live(tree.References()) {}

    // Works from parent to children, so a parent's transform exists before a child is attached to
    // it. When a component cannot be added, the object is still returned and the failure goes into
    // m_error; Create needs the root in hand to destroy it.
    GameObject* CreateObject(const ObjectDescription& description, Transform* parent,
                             const std::string& name) {
        GameObject* object = GameObject::Create(name, parent, *description.transformType);
        if (object == nullptr) {
            return nullptr;
        }
        if (parent == nullptr) {
            // An inactive root keeps everything below it inactive in the hierarchy, so children
            // can take their described state at once. The root's own described state waits for
            // Activate.
            object->SetActive(false);
        } else {
            object->SetActive(description.active);
        }
        object->SetLayer(description.layer);
        object->SetTag(description.tag);
        Transform& transform = object->GetTransform();
        transform.SetLocalPositionAndRotation(description.position, description.rotation);
        transform.SetLocalScale(description.scale);
        m_live.SetLive(description, *object);
        for (const ComponentDescription& component : description.components) {
            Component* made = object->AddComponent(*component.type);
            if (made == nullptr) {
                m_error = m_tree.File() + ": object '" + description.path + "': the component " +
                          component.type->Name() + " could not be added";
                return object;
            }
            // The flag must be set while the root is inactive, before OnEnable could run. It
            // applies to behaviours only; for other components it is ignored.
            if (auto* behaviour = dynamic_cast<Behaviour*>(made);
                behaviour != nullptr && !component.enabled) {
                behaviour->SetEnabled(false);
            }
            m_live.SetLive(component, *made);
            m_made.push_back(made);
        }
        for (const ObjectDescription& child : description.children) {
            // Children keep their plain names; the suffix is added to roots alone.
            CreateObject(child, &transform, child.name);
        }
        return object;
    }

    bool FillFields(const std::vector<ObjectDescription>& objects) {
        FieldReadContext context(m_tree.File(), &m_live, m_tree.Database());
        return FillFields(objects, context);
    }

    const std::vector<Component*>& Made() const { return m_made; }
    const std::string& Error() const { return m_error; }

private:
    // Goes depth first and stops at the first failure, leaving its message in m_error. The path is
    // set afresh for each object, so it needs no restoring after the recursion into children.
    bool FillFields(const std::vector<ObjectDescription>& objects, FieldReadContext& context) {
        for (const ObjectDescription& object : objects) {
            context.SetObjectPath(object.path);
            if (!FillTransform(object, context)) {
                return false;
            }
            for (const ComponentDescription& component : object.components) {
                context.SetComponent(component.type->Name());
                // The component was made from this very type, so its most derived address is its address
                // as that type.
                void* instance = dynamic_cast<void*>(m_live.LiveComponent(component));
                if (!FieldRegistry::Instance().ReadObject(*component.type, instance, component.fields,
                                                          context)) {
                    m_error = context.Error();
                    return false;
                }
            }
            // Cleared so that a later message is not put down to the last component read.
            context.SetComponent({});
            if (!FillFields(object.children, context)) {
                return false;
            }
        }
        return true;
    }

    bool FillTransform(const ObjectDescription& object, FieldReadContext& context) {
        if (object.transformFields.empty()) {
            return true;
        }
        Transform& transform = m_live.LiveObject(object)->GetTransform();
        const TypeInfo& type = *object.transformType;
        context.SetComponent(type.Name());
        // The transform may be of a class derived from Transform, so the cast to void* finds the
        // start of the whole object, to match the type passed with it.
        const bool filled = FieldRegistry::Instance().ReadObject(type, dynamic_cast<void*>(&transform),
                                                                 object.transformFields, context);
        context.SetComponent({});
        m_error = filled ? m_error : context.Error();
        return filled;
    }

    const ObjectTree& m_tree;
    LocalReferences m_live;
    std::vector<Component*> m_made;
    std::string m_error;
};

} // namespace

std::vector<GameObject*> ObjectBuilder::Create(const ObjectTree& tree, const std::string& nameSuffix,
                                               const ComponentCallback& callback, std::string& error) {
    Build build(tree);
    std::vector<GameObject*> roots;
    for (const ObjectDescription& root : tree.Roots()) {
        if (GameObject* object = build.CreateObject(root, nullptr, root.name + nameSuffix)) {
            roots.push_back(object);
        }
    }
    // The order matters: fields are filled only if each root was made and no component failed,
    // since filling looks up the live instances.
    const bool built =
        roots.size() == tree.Roots().size() && build.Error().empty() && build.FillFields(tree.Roots());
    if (!built) {
        // An empty build error here means that a root could not be created, as the other failures
        // leave a message.
        error = !build.Error().empty() ? build.Error() : tree.File() + ": no engine is running";
        for (GameObject* root : roots) {
            Object::DestroyImmediate(root);
        }
        return {};
    }
    if (callback) {
        for (Component* component : build.Made()) {
            // Asked right before each call, because an earlier callback may have destroyed a
            // component further down the list.
            if (!component->IsDestroyed()) {
                Guarded("Component callback", component->Name(), [&] { callback(*component); });
            }
        }
    }
    return roots;
}

// Matches roots to descriptions by index, so it needs the list that Create returned for this same
// tree, in the same order. A root described as inactive stays inactive.
void ObjectBuilder::Activate(const ObjectTree& tree, const std::vector<GameObject*>& roots) {
    for (std::size_t i = 0; i < roots.size() && i < tree.Roots().size(); ++i) {
        // Waking one root can run code that destroys a later one, so each is checked at its turn.
        if (!roots[i]->IsDestroyed()) {
            roots[i]->SetActive(tree.Roots()[i].active);
        }
    }
}

} // namespace engine
