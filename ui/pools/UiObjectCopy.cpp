/*
 * Rebuilds a UI object tree piece by piece under a given parent. Copy creates the object, fills in
 * placement and graphics through the two helpers, then calls itself for each child with the new
 * object as parent. The active flag comes last, once the subtree is in place. ComponentPool uses
 * this when it has a prototype but no factory.
 */
#include "ui/pools/UiObjectCopy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

namespace {
void CopyPlacement(const engine::Transform& source, engine::Transform& copy) {
    const auto* sourceRect = dynamic_cast<const engine::RectTransform*>(&source);
    auto* copyRect = dynamic_cast<engine::RectTransform*>(&copy);
    // Anchors, pivot and size exist only on rect transforms; plain ones get just the local values
    // below.
    if (sourceRect != nullptr && copyRect != nullptr) {
        copyRect->SetAnchors(sourceRect->AnchorMin(), sourceRect->AnchorMax());
        copyRect->SetPivot(sourceRect->Pivot());
        copyRect->SetSizeDelta(sourceRect->SizeDelta());
    }
    // Set after the rect values, so the source's local position is what remains even if those
    // setters shift it.
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
}

// Image and text are handled separately, so an object carrying both gets both, and one with
// neither stays a bare node.
void CopyGraphics(const engine::GameObject& source, engine::GameObject& copy) {
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto* made = copy.AddComponent<engine::Image>();
        made->SetSprite(image->Sprite(), image->SpriteSize());
        made->SetType(image->Type());
        made->SetFillMethod(image->GetFillMethod());
        made->SetFillOrigin(image->FillOrigin());
        made->SetFillAmount(image->FillAmount());
        made->SetFillClockwise(image->FillClockwise());
        made->SetPreserveAspect(image->PreserveAspect());
        made->SetSharedMaterial(image->SharedMaterial());
        made->SetColor(image->GetColor());
        made->SetRaycastTarget(image->RaycastTarget());
    }
    if (const auto* text = source.GetComponent<engine::Text>()) {
        auto* made = copy.AddComponent<engine::Text>();
        made->SetFontKey(text->FontKey());
        made->SetFontSize(text->FontSize());
        made->SetAlignment(text->Alignment());
        made->SetColor(text->GetColor());
        made->SetRaycastTarget(text->RaycastTarget());
        made->SetText(text->GetText());
    }
}
} // namespace

engine::GameObject* UiObjectCopy::Copy(const engine::GameObject& source, engine::Transform* parent) {
    // The transform kind is fixed at creation, so it is picked here; otherwise CopyPlacement would
    // find no rect to write to.
    const bool isRect = dynamic_cast<const engine::RectTransform*>(&source.GetTransform()) != nullptr;
    engine::GameObject* copy = isRect
                                   ? engine::GameObject::Create<engine::RectTransform>(source.Name(), parent)
                                   : engine::GameObject::Create(source.Name(), parent);
    if (copy == nullptr) {
        return nullptr;
    }
    CopyPlacement(source.GetTransform(), copy->GetTransform());
    CopyGraphics(source, *copy);
    copy->SetLayer(source.Layer());
    for (std::size_t i = 0; i < source.GetTransform().ChildCount(); ++i) {
        // The child's result is not used: a child that could not be created is left out and its
        // siblings are still copied.
        Copy(source.GetTransform().GetChild(i)->GetGameObject(), &copy->GetTransform());
    }
    // An inactive source yields an inactive copy, which is why ComponentPool::Rent activates what
    // it gets from here.
    copy->SetActive(source.ActiveSelf());
    return copy;
}

} // namespace ui
