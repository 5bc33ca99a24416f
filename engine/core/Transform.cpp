/*
 * Keeps each object's local pose as the source of truth and works out its world pose on demand.
 * World setters convert into the parent's space and end in the local setters, which raise the
 * revisions and mark the subtree's cached matrices stale; world getters go through UpdateWorld,
 * which refreshes stale ancestors first. The tree is stored twice, as a parent pointer and as an
 * entry in the parent's child list or the registry's root list, and Link and Unlink keep the two
 * in step. They leave poses and caches alone, so a caller that relinks must also call
 * LocalPoseChanged, as SetParent does.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/ObjectRegistry.h"
#include "engine/math/Rotation.h"

namespace engine {
namespace {

// Divides per axis and gives 0 where the divisor is 0, so no infinity or NaN reaches a scale: (2,
// 2, 2) by (4, 0, 1) gives (0.5, 0, 2).
glm::vec3 DivideSafely(const glm::vec3& value, const glm::vec3& divisor) {
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        result[i] = divisor[i] != 0.0f ? value[i] / divisor[i] : 0.0f;
    }
    return result;
}

} // namespace

Transform::~Transform() = default;

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the current parent again changes nothing, not even the sibling order.
    if (parent == m_parent || IsDestroyed()) {
        return;
    }
    // A parent inside the subtree would close a loop, and the walks up the parent chain in Root
    // and IsChildOf might never end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this) || parent->IsDestroyed())) {
        Log::Error("Transform::SetParent of '" + Name() +
                   "': the new parent is destroyed or inside its own subtree");
        return;
    }
    // The world pose and the scene id must be read while the old parent is still linked.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    const int sceneId = GetGameObject().SceneId();
    Unlink();
    Link(parent);
    if (parent == nullptr) {
        // A child that becomes a root stays in the scene it was in, since AddRoot assigns no scene
        // id.
        GetGameObject().m_sceneId = sceneId;
    }
    if (worldPositionStays) {
        if (parent != nullptr) {
            // With a parent at x = 4, unrotated and scaled by 2, a child at world x = 10 gets
            // local x = (10 - 4) / 2 = 3, and a world scale of 1 becomes 0.5.
            m_localPosition = parent->InverseTransformPoint(position);
            m_localRotation = glm::normalize(glm::inverse(parent->Rotation()) * rotation);
            m_localScale = DivideSafely(scale, parent->LossyScale());
        } else {
            m_localPosition = position;
            m_localRotation = rotation;
            m_localScale = scale;
        }
    }
    // Grows even when the local scale is unchanged, because a new parent can change the world
    // scale.
    ++m_scaleRevision;
    LocalPoseChanged();
    GetGameObject().RefreshActiveInHierarchy();
}

// The transform goes to the end of its new list, so it becomes the last sibling or the last root.
void Transform::Link(Transform* parent) {
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
    } else {
        GetGameObject().Registry().AddRoot(GetGameObject());
    }
}

void Transform::Unlink() {
    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        // Counts on a linked transform being in its parent's list; erase must not be given end().
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        GetGameObject().Registry().RemoveRoot(GetGameObject());
    }
    // From here until Link the transform is in neither list, though its null parent makes it look
    // like a root.
    m_parent = nullptr;
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < m_children.size() ? m_children[index] : nullptr;
}

int Transform::SiblingIndex() const {
    if (m_parent != nullptr) {
        const auto& siblings = m_parent->m_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const auto& roots = GetGameObject().Registry().RootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Generic because child lists hold transforms while the root list holds game objects.
    auto move = [index](auto& list, auto* item) {
        const auto from = std::find(list.begin(), list.end(), item);
        if (from == list.end()) {
            return;
        }
        const int last = static_cast<int>(list.size()) - 1;
        // The item was found, so last is at least 0 and the clamp range is valid.
        const auto to = list.begin() + std::clamp(index, 0, last);
        if (to < from) {
            // Moving D to index 1 in A, B, C, D rotates B, C, D and gives A, D, B, C; the others
            // keep their order.
            std::rotate(to, from, from + 1);
        } else {
            // Moving A to index 2 in A, B, C, D rotates A, B, C and gives B, C, A, D.
            std::rotate(from, from + 1, to + 1);
        }
    };
    if (m_parent != nullptr) {
        move(m_parent->m_children, this);
    } else {
        move(GetGameObject().Registry().Roots(), &GetGameObject());
    }
}

void Transform::SetAsLastSibling() {
    const std::size_t count =
        m_parent != nullptr ? m_parent->m_children.size() : GetGameObject().Registry().RootObjects().size();
    // The count already includes this transform, so the last place is count - 1.
    SetSiblingIndex(static_cast<int>(count) - 1);
}

Transform& Transform::Root() {
    Transform* node = this;
    while (node->m_parent != nullptr) {
        node = node->m_parent;
    }
    return *node;
}

// A transform counts as a child of itself, because the walk starts at this node.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->m_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (node != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // "Arm/Hand" is split into the name "Arm" and the rest "Hand", which the next round looks
        // up below Arm.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto it = std::find_if(node->m_children.begin(), node->m_children.end(),
                                     [name](const Transform* child) { return child->Name() == name; });
        // Only the first child with the name is followed. If the rest of the path is missing below
        // it, a later sibling of the same name isn't tried.
        node = it != node->m_children.end() ? *it : nullptr;
    }
    // The node is still this only when the path was empty, which counts as not found.
    return const_cast<Transform*>(node == this ? nullptr : node);
}

void Transform::DetachChildren() {
    // Copied because each SetParent call removes the child from m_children.
    const std::vector<Transform*> children = m_children;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    m_localPosition = position;
    LocalPoseChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Kept at unit length, because the matrix conversion and the rotation products in UpdateWorld
    // expect unit quaternions.
    m_localRotation = glm::normalize(rotation);
    LocalPoseChanged();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return ToEuler(m_localRotation);
}

// The angles are stored as a quaternion, so reading them back may give other numbers for the same
// rotation.
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    m_localScale = scale;
    ++m_scaleRevision;
    LocalPoseChanged();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    m_localPosition = position;
    m_localRotation = glm::normalize(rotation);
    // One notification covers both changes, so the pose revision grows by one;
    // SetPositionAndRotation goes through two setters and raises it by two.
    LocalPoseChanged();
}

glm::vec3 Transform::Position() const {
    UpdateWorld();
    return glm::vec3(m_world[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    UpdateWorld();
    return m_worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the local one is the parent's inverse * world.
    SetLocalRotation(m_parent != nullptr ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::LossyScale() const {
    UpdateWorld();
    // Undoing the world rotation leaves the scale on the diagonal. Turned 90 degrees about Z with
    // scale (2, 3, 1), the first column is (0, 2, 0) and turns back to (2, 0, 0). Reading the
    // diagonal and not column lengths keeps negative signs.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(m_worldRotation)) * glm::mat3(m_world);
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

void Transform::SetForward(const glm::vec3& direction) {
    SetRotation(LookRotation(direction, Up()));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_world;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    // Inverted anew on each call; only the forward matrix is cached.
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // The 3x3 part drops the translation.
    return glm::mat3(LocalToWorldMatrix()) * vector;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::inverse(glm::mat3(LocalToWorldMatrix())) * vector;
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    // In Self space the offset is rotated but not scaled: (0, 0, 1) moves one world unit along
    // Forward() even when the object is scaled by 2.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat turn = Euler(eulerDegrees);
    if (space == Space::Self) {
        // The right-hand factor acts first, so the turn is about the object's own axes; the World
        // branch puts it on the left to turn about the world axes.
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    // A zero axis has no direction, and normalizing it would give NaN.
    if (glm::dot(axis, axis) == 0.0f) {
        return;
    }
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) {
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::dot(axis, axis) == 0.0f) {
        return;
    }
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Both arguments are computed from the old pose before either is set. About the origin, 90
    // degrees around +Y takes (1, 0, 0) to (0, 0, -1).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - Position();
    // A target at this very position gives no direction, so the rotation is left as it is.
    if (glm::dot(direction, direction) > 0.0f) {
        SetRotation(LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.Position(), worldUp);
}

void Transform::MarkWorldDirty() {
    if (m_worldDirty) {
        return;
    }
    m_worldDirty = true;
    for (Transform* child : m_children) {
        // Only the stale flag spreads down: a child's pose revision doesn't grow when an ancestor
        // moves.
        child->MarkWorldDirty();
    }
}

void Transform::UpdateWorld() const {
    if (!m_worldDirty) {
        return;
    }
    glm::mat3 basis = glm::mat3_cast(m_localRotation);
    // Scaling the columns equals rotation * scale, so the scale acts along the object's own axes.
    basis[0] *= m_localScale.x;
    basis[1] *= m_localScale.y;
    basis[2] *= m_localScale.z;
    if (m_parent != nullptr) {
        // Recurses up to the nearest clean ancestor. Cleaning parents first keeps a clean node
        // from sitting below a dirty one, which MarkWorldDirty's early stop depends on.
        m_parent->UpdateWorld();
        // Both matrices are affine: multiply the 3x3 parts and carry the translation.
        const glm::mat3 parentBasis(m_parent->m_world);
        const glm::mat3 world = parentBasis * basis;
        const glm::vec3 origin = parentBasis * m_localPosition + glm::vec3(m_parent->m_world[3]);
        m_world = glm::mat4(glm::vec4(world[0], 0.0f), glm::vec4(world[1], 0.0f), glm::vec4(world[2], 0.0f),
                            glm::vec4(origin, 1.0f));
        // Carried as its own product, since a matrix with scale or skew in it doesn't give the
        // rotation back directly.
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    } else {
        m_world = glm::mat4(glm::vec4(basis[0], 0.0f), glm::vec4(basis[1], 0.0f), glm::vec4(basis[2], 0.0f),
                            glm::vec4(m_localPosition, 1.0f));
        m_worldRotation = m_localRotation;
    }
    // Only this node and its ancestors are clean now; dirty children wait until they are asked.
    m_worldDirty = false;
}

} // namespace engine
