/*
 * Checks four small tools: a gradient graphic, an invisible graphic that still takes hits, a
 * line-drawing helper and a component that shows mesh normals. The two graphics need a canvas and
 * a UI system, which the fixture provides; the other two work on a RenderFrame and are tested
 * without it. Results are read from the data handed to the renderer, such as vertices, draw lists
 * and line strips, so no picture is drawn.
 */
#include "techart/tools/Gizmos.h"
#include "techart/tools/MeshNormals.h"
#include "techart/tools/NonDrawingGraphic.h"
#include "techart/tools/UIGradient.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr float kPi = 3.1415927f;

// The first list holds colours with their times and the second holds alphas with theirs. Alpha is
// 1 at both ends, so the tests see a change of colour only.
engine::Gradient RedToBlue() {
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color::Red, 0.0f}, {engine::Color::Blue, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return gradient;
}

// Builds a canvas with a scaler and a raycaster, under which the tests place their graphics. The
// UI system is added before the canvas is created, and it is removed again in the destructor body,
// while the engine is still alive.
class ToolsTest : public ::testing::Test {
protected:
    ToolsTest() {
        engine::Log::SetConsoleEnabled(false);
        m_engine.AddSystem(m_ui);
        auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        m_canvas = &canvasObject->GetTransform();
    }
    ~ToolsTest() override { m_engine.RemoveSystem(*m_ui); }

    // Creates a child of the canvas, sizes it and adds a T to it. The cast holds because the
    // object is created with a RectTransform as its transform. The returned reference points to a
    // component owned by its game object, so callers must not delete it.
    template <typename T>
    T& Make(const std::string& name, glm::vec2 size) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, m_canvas);
        static_cast<engine::RectTransform&>(object->GetTransform()).SetSizeDelta(size);
        return *object->AddComponent<T>();
    }

    engine::Engine m_engine;
    std::shared_ptr<engine::UiSystem> m_ui = std::make_shared<engine::UiSystem>();
    engine::Transform* m_canvas = nullptr;
};

TEST_F(ToolsTest, GradientCornersFollowTheDirection) {
    auto& gradient = Make<techart::UIGradient>("Gradient", {200, 100});
    gradient.SetGradient(RedToBlue());
    struct Case {
        float direction;
        engine::Color bottomLeft, topLeft, topRight;
    };
    // Direction 0 runs bottom to top, pi/2 left to right, pi top to bottom.
    for (const Case& c : {Case{0.0f, engine::Color::Red, engine::Color::Blue, engine::Color::Blue},
                          Case{kPi / 2.0f, engine::Color::Red, engine::Color::Red, engine::Color::Blue},
                          Case{kPi, engine::Color::Blue, engine::Color::Red, engine::Color::Red}}) {
        gradient.SetDirection(c.direction);
        std::vector<engine::UiMeshVertex> vertices;
        ASSERT_TRUE(gradient.PopulateMesh(vertices));
        // Two triangles without shared vertices. The first three entries are bottom left, top left
        // and top right, and the checks below rely on that order.
        ASSERT_EQ(vertices.size(), 6u);
        EXPECT_EQ(vertices[0].color, c.bottomLeft) << c.direction;
        EXPECT_EQ(vertices[1].color, c.topLeft) << c.direction;
        EXPECT_EQ(vertices[2].color, c.topRight) << c.direction;
    }
    // Directions beyond pi are clamped, not wrapped: 7 would wrap to about 0.72, but pi is
    // expected.
    gradient.SetDirection(7.0f);
    EXPECT_FLOAT_EQ(gradient.Direction(), kPi);
    // The colours go through 8 bits per channel.
    engine::Gradient grey;
    // With a single key the gradient is the same everywhere. 0.3 is no whole multiple of 1/255, so
    // it changes slightly in the conversion, and comparing with the raw 0.3 would fail.
    grey.SetKeys({{engine::Color(0.3f, 0.3f, 0.3f), 0.0f}}, {{1.0f, 0.0f}});
    gradient.SetGradient(grey);
    std::vector<engine::UiMeshVertex> vertices;
    gradient.PopulateMesh(vertices);
    EXPECT_EQ(vertices[0].color, engine::Color32::FromColor(engine::Color(0.3f, 0.3f, 0.3f)).ToColor());
}

TEST_F(ToolsTest, AnInvisibleGraphicDrawsNothingButTakesHits) {
    auto& hitArea = Make<techart::NonDrawingGraphic>("HitArea", {400, 400});
    int clicks = 0;
    hitArea.GetGameObject().AddComponent<engine::Button>()->OnClick.Add([&] { ++clicks; });
    const engine::UiDrawList list = engine::UiDrawList::Build();
    // The graphic still takes its place in the draw list, as one item whose mesh is present but
    // has no vertices. The separate has_value check tells this apart from an item that carries no
    // mesh at all.
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_EQ(list.batches[0].items.size(), 1u);
    ASSERT_TRUE(list.batches[0].items[0].mesh.has_value());
    EXPECT_TRUE(list.batches[0].items[0].mesh->empty());
    engine::EventSystem events(nullptr);
    // The ray goes through the middle of the graphic's screen rectangle, and the graphic has to be
    // the front hit even though nothing is visible there.
    const glm::vec2 centre =
        static_cast<engine::RectTransform&>(hitArea.GetTransform()).ScreenRect().Center();
    const auto hits = events.RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, &hitArea.GetGameObject());
}

TEST(GizmosTest, ShapesBecomeLineStrips) {
    engine::RenderFrame frame;
    techart::Gizmos gizmos(frame);
    // The second vector is the full size, not half of it: each of the twelve edges is 2 long.
    gizmos.WireCube(glm::vec3(0.0f), glm::vec3(2.0f), engine::Color::Blue);
    EXPECT_EQ(frame.lines.size(), 12u);
    for (const engine::LineStrip& line : frame.lines) {
        EXPECT_FLOAT_EQ(glm::length(line.points[1] - line.points[0]), 2.0f);
    }
    // Gizmos adds to the frame it was given, so the list is emptied before each shape to keep the
    // counts separate.
    frame.lines.clear();
    gizmos.WireSphere(glm::vec3(1.0f), 0.5f, engine::Color::Red);
    // A sphere is three circles, each closed by repeating its first point at the end. Point 3 of
    // the last circle lies 0.5 from the centre (1, 1, 1), which shows that the radius is applied
    // around the centre and not the origin.
    ASSERT_EQ(frame.lines.size(), 3u);
    EXPECT_EQ(frame.lines[0].points.front(), frame.lines[0].points.back());
    EXPECT_FLOAT_EQ(glm::length(frame.lines[2].points[3] - glm::vec3(1.0f)), 0.5f);
    frame.lines.clear();
    // One point makes no line, so nothing is added.
    gizmos.Polyline({glm::vec3(0.0f)}, engine::Color::White);
    EXPECT_TRUE(frame.lines.empty());
}

TEST(MeshNormalsTest, OneLinePerNormalAndNoneWithoutNormals) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Box");
    object->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto mesh = std::make_shared<engine::Mesh>(engine::Mesh::Cube(1.0f));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* normals = object->AddComponent<techart::MeshNormals>();
    normals->SetSize(0.5f);
    // Builds a new frame at each call, so a later call shows the current state of the mesh and the
    // component, not lines left over from before.
    const auto lines = [&engine] {
        engine::RenderFrame frame;
        engine.System<engine::RenderSystem>().BuildFrame(frame);
        return frame.lines;
    };
    const std::vector<engine::LineStrip> drawn = lines();
    // The cube has four vertices on each of its six faces, hence 24 normals and 24 lines. Each
    // starts at the vertex in world space, 3 higher than in the mesh, and is as long as the size
    // that was set.
    ASSERT_EQ(drawn.size(), 24u);
    EXPECT_FLOAT_EQ(glm::length(drawn[0].points[1] - drawn[0].points[0]), 0.5f);
    EXPECT_FLOAT_EQ(drawn[0].points[0].y, mesh->Vertices()[0].y + 3.0f);
    mesh->SetNormals({});
    EXPECT_TRUE(lines().empty());
    // The normals are put back before the component is disabled, so that the empty result below
    // can come only from disabling it.
    mesh->SetNormals(std::vector<glm::vec3>(24, glm::vec3(0.0f, 1.0f, 0.0f)));
    normals->SetEnabled(false);
    EXPECT_TRUE(lines().empty());
}

} // namespace
