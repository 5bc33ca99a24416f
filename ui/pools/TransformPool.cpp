#include "ui/pools/TransformPool.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui {

namespace {
const auto kFields =
    engine::FieldRegistration<TransformPool>("TransformPool").Field("m_proto", &TransformPool::m_proto);
} // namespace

engine::Transform* TransformPool::Rent() {
    while (!m_free.empty()) {
        engine::Transform* item = m_free.back().Get();
        m_free.pop_back();
        if (item != nullptr) {
            item->GetGameObject().SetActive(true);
            return item;
        }
    }
    engine::Transform* prototype = m_proto.Get();
    if (prototype == nullptr) {
        engine::Log::Error("TransformPool: no prototype to make an item from");
        return nullptr;
    }
    engine::Transform* item = m_factory ? m_factory(*prototype) : CopyOf(*prototype);
    if (item != nullptr) {
        item->GetGameObject().SetActive(true);
        m_items.emplace_back(item);
    }
    return item;
}

void TransformPool::Return(engine::Transform* item) {
    if (item == nullptr || !item->GetGameObject().ActiveSelf()) {
        return;
    }
    item->GetGameObject().SetActive(false);
    m_free.emplace_back(item);
}

engine::Transform* TransformPool::CopyOf(engine::Transform& prototype) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(
        prototype.GetGameObject().Name(), prototype.Parent());
    if (object == nullptr) {
        return nullptr;
    }
    auto& rect = static_cast<engine::RectTransform&>(object->GetTransform());
    if (const auto* source = dynamic_cast<const engine::RectTransform*>(&prototype)) {
        rect.SetSizeDelta(source->SizeDelta());
    }
    rect.SetLocalScale(prototype.LocalScale());
    if (const auto* image = prototype.GetGameObject().GetComponent<engine::Image>()) {
        auto* copy = object->AddComponent<engine::Image>();
        copy->SetSprite(image->Sprite(), image->SpriteSize());
        copy->SetColor(image->GetColor());
        copy->SetRaycastTarget(false);
    }
    return &rect;
}

} // namespace ui
