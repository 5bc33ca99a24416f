#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

/// An engine with a UI system and a 1080 x 1920 screen; canvases made here fill that screen at scale 1.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Log::SetConsoleEnabled(false);
        m_engine.AddSystem(m_ui);
    }
    ~UiFixture() override { m_engine.RemoveSystem(*m_ui); }

    engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<engine::CanvasScaler>();
        object->AddComponent<engine::GraphicRaycaster>();
        return *canvas;
    }

    /// An image centred at the position from the screen centre (canvas units are pixels here).
    static engine::Image& MakeImage(const std::string& name, engine::Transform& parent,
                                    glm::vec2 size = glm::vec2(100.0f),
                                    glm::vec2 position = glm::vec2(0.0f)) {
        return *MakeRect(name, parent, size, position).GetGameObject().AddComponent<engine::Image>();
    }

    static constexpr glm::vec2 kCentre{540.0f, 960.0f};

    /// A child rect with collapsed anchors at the parent centre.
    static engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent,
                                           glm::vec2 size = glm::vec2(100.0f),
                                           glm::vec2 position = glm::vec2(0.0f)) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, &parent);
        auto& rect = static_cast<engine::RectTransform&>(object->GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static engine::RectTransform& RectOf(engine::Component& component) {
        return static_cast<engine::RectTransform&>(component.GetTransform());
    }

    engine::Engine m_engine;
    std::shared_ptr<engine::UiSystem> m_ui = std::make_shared<engine::UiSystem>();
};

} // namespace uitest
