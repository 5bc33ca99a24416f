#include "ui/layout/TransformExtension.h"

#include "ui/pools/UiObjectCopy.h"

#include <algorithm>

namespace ui {

std::vector<engine::Transform*> TransformExtension::GetAllChildrenList(const engine::Transform& transform) {
    std::vector<engine::Transform*> children;
    children.reserve(transform.ChildCount());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        children.push_back(transform.GetChild(i));
    }
    return children;
}

std::vector<engine::Transform*> TransformExtension::GetActiveChildren(const engine::Transform& transform) {
    std::vector<engine::Transform*> children = GetAllChildrenList(transform);
    std::erase_if(children,
                  [](const engine::Transform* child) { return !child->GetGameObject().ActiveSelf(); });
    return children;
}

engine::GameObject* TransformExtension::AddChild(engine::Transform& transform,
                                                 const engine::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = UiObjectCopy::Copy(*object, &transform);
    if (copy == nullptr) {
        return nullptr;
    }
    const engine::Transform& source = object->GetTransform();
    copy->GetTransform().SetLocalPosition(source.LocalPosition());
    copy->GetTransform().SetLocalScale(source.LocalScale());
    copy->GetTransform().SetLocalEulerAngles(source.LocalEulerAngles());
    copy->SetActive(true);
    return copy;
}

void TransformExtension::SetChildrenCount(engine::Transform& transform, int cellsCount) {
    if (transform.ChildCount() == 0) {
        return;
    }
    const std::size_t cells = static_cast<std::size_t>(std::max(0, cellsCount));
    engine::GameObject& cellTemplate = transform.GetChild(0)->GetGameObject();
    while (transform.ChildCount() < cells + 1) {
        if (AddChild(transform, &cellTemplate) == nullptr) {
            break;
        }
    }
    for (std::size_t i = 1; i < transform.ChildCount(); ++i) {
        transform.GetChild(i)->GetGameObject().SetActive(i <= cells);
    }
    if (cellTemplate.ActiveSelf()) {
        cellTemplate.SetActive(false);
    }
}

} // namespace ui
