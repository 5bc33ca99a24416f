/*
 * Checks the helpers that grow and shrink a list of children from a template child and copy
 * objects into a parent. The fixture builds a list with one cell, which carries an image and a
 * caption child and serves as the template or as the source of a copy. The tests compare active
 * flags, child counts and copied properties right after each call, with no frame stepped.
 */
#include "ui/layout/TransformExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Returns each direct child's own active flag in child order, inactive children included, so one
// comparison shows the count, the order and the state.
std::vector<bool> ActiveFlags(const engine::Transform& list) {
    std::vector<bool> flags;
    for (const engine::Transform* child : TransformExtension::GetAllChildrenList(list)) {
        flags.push_back(child->GetGameObject().ActiveSelf());
    }
    return flags;
}

class TransformExtensionTest : public ::testing::Test {
protected:
    TransformExtensionTest() {
        engine::Log::SetConsoleEnabled(false);
        m_list = &engine::GameObject::Create<engine::RectTransform>("List")->GetTransform();
        m_cell = engine::GameObject::Create<engine::RectTransform>("Cell", m_list);
        // Colour, position and scale are given distinctive values, so a copy that fails to carry
        // them over can be told from a proper one.
        m_cell->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        m_cell->GetTransform().SetLocalPosition({5.0f, 6.0f, 0.0f});
        m_cell->GetTransform().SetLocalScale(glm::vec3(2.0f));
        engine::GameObject::Create<engine::RectTransform>("Caption", &m_cell->GetTransform())
            ->AddComponent<engine::Text>()
            ->SetText("Sword");
    }

    engine::Engine m_engine;
    engine::Transform* m_list = nullptr;
    engine::GameObject* m_cell = nullptr;
};

TEST_F(TransformExtensionTest, AListGrowsFromItsTemplateAndShrinksByDeactivating) {
    TransformExtension::SetChildrenCount(*m_list, 3);
    // The first child is the template: it is switched off and not counted, so a count of 3 gives
    // four children.
    EXPECT_EQ(ActiveFlags(*m_list), (std::vector<bool>{false, true, true, true}));
    TransformExtension::SetChildrenCount(*m_list, 1);
    // Shrinking keeps the surplus cells as inactive children, so the list still has four.
    EXPECT_EQ(ActiveFlags(*m_list), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(TransformExtension::GetActiveChildren(*m_list).size(), 1u);
    // The typed list also takes in inactive children: the template and its three copies.
    EXPECT_EQ(TransformExtension::GetAllChildrenList<engine::Image>(*m_list).size(), 4u);
    EXPECT_TRUE(TransformExtension::GetActiveChildren<engine::Text>(*m_list).empty())
        << "the captions are grandchildren";
}

TEST_F(TransformExtensionTest, ACopyTakesItsSourcesPlacementLookAndChildren) {
    // The source is inactive here, and its copy must still come out active.
    m_cell->SetActive(false);
    // Given a component, AddChild copies the whole object and returns the matching component of
    // the copy.
    auto* image = TransformExtension::AddChild(*m_list, m_cell->GetComponent<engine::Image>());
    ASSERT_NE(image, nullptr);
    const engine::GameObject& copy = image->GetGameObject();
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetTransform().Parent(), m_list);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(5.0f, 6.0f, 0.0f));
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(image->GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(copy.GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "Sword");
    // The cast picks the overload for game objects; a null source gives a null result.
    EXPECT_EQ(TransformExtension::AddChild(*m_list, static_cast<const engine::GameObject*>(nullptr)),
              nullptr);
}

TEST_F(TransformExtensionTest, ACopiedImageKeepsItsFillAndMaterial) {
    auto* source = m_cell->GetComponent<engine::Image>();
    source->SetType(engine::ImageType::Filled);
    source->SetFillMethod(engine::FillMethod::Radial180);
    source->SetFillClockwise(false);
    source->SetFillOrigin(2);
    source->SetFillAmount(0.4f);
    source->SetSharedMaterial(std::make_shared<engine::Material>("Gradient"));
    auto* copy = TransformExtension::AddChild(*m_list, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFillMethod(), engine::FillMethod::Radial180);
    EXPECT_FALSE(copy->FillClockwise()) << "a sector copied from its template fills the same way";
    EXPECT_EQ(copy->FillOrigin(), 2);
    EXPECT_FLOAT_EQ(copy->FillAmount(), 0.4f);
    // This compares pointers: the copy shares the source's material, so a change to that material
    // shows on both images.
    EXPECT_EQ(copy->SharedMaterial(), source->SharedMaterial());
}

TEST_F(TransformExtensionTest, AnEmptyListStaysEmpty) {
    engine::Transform& empty = engine::GameObject::Create("Empty")->GetTransform();
    // Without a first child there is no template to copy, so the requested count of 4 has no
    // effect.
    TransformExtension::SetChildrenCount(empty, 4);
    EXPECT_EQ(empty.ChildCount(), 0u);
}

} // namespace
} // namespace ui
