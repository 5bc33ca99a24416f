/*
 * Checks the mesh that a line renderer builds for the MeshFilter on the same object. The tests set
 * points and options, refresh the mesh through Rebuild or by running an engine frame, and judge it
 * by vertex count and bounds.
 */
#include "engine/render/LineRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LineRendererTest : public ::testing::Test {
protected:
    LineRendererTest() {
        Log::SetConsoleEnabled(false);
        GameObject* object = GameObject::Create("Line");
        object->AddComponent<MeshFilter>();
        m_line = object->AddComponent<LineRenderer>();
    }
    // Looks the mesh up on each call, so the result follows a rebuild. The tests refresh the line
    // before they use it.
    const Mesh& Drawn() const { return *m_line->GetComponent<MeshFilter>()->SharedMesh(); }

    Engine m_engine;
    LineRenderer* m_line = nullptr;
};

TEST_F(LineRendererTest, EachSegmentBecomesABarBetweenItsPoints) {
    m_line->SetWidth(0.1f);
    m_line->SetPositions({{0, 0, 0}, {0, 0, 2}, {0, 3, 2}});
    m_line->Rebuild();
    // Two segments of 24 vertices each, four for each of a box's six faces. The bounds below may
    // miss by 0.06, which leaves room for half the width, 0.05.
    EXPECT_EQ(Drawn().Vertices().size(), 48u);
    EXPECT_NEAR(Drawn().GetBounds().Min().z, 0.0f, 0.06f);
    EXPECT_NEAR(Drawn().GetBounds().Max().z, 2.0f, 0.06f);
    EXPECT_NEAR(Drawn().GetBounds().Max().y, 3.0f, 0.06f);
}

TEST_F(LineRendererTest, WorldPointsStayPutWhenTheObjectMoves) {
    m_line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    m_line->GetTransform().SetPosition({5, 0, 0});
    m_engine.Run(1);
    // The mesh is stored in the object's space: world x = 0 seen from an object at x = 5 is -5.
    // Without world space the points are already local, so the minimum returns to 0.
    EXPECT_NEAR(Drawn().GetBounds().Min().x, -5.0f, 0.03f);
    m_line->SetUseWorldSpace(false);
    m_engine.Run(1);
    EXPECT_NEAR(Drawn().GetBounds().Min().x, 0.0f, 0.03f);
}

TEST_F(LineRendererTest, AnIndexOutsideTheLineIsLoggedAndIgnored) {
    m_line->SetPositionCount(3);
    LogCapture log;
    m_line->SetPosition(3, {1, 1, 1});
    EXPECT_EQ(m_line->GetPosition(5), glm::vec3(0.0f));
    // One error from the write and one from the read: with three points the valid indices are 0 to
    // 2. The refused read returns zero.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    m_line->SetPosition(1, {0, 0, 4});
    EXPECT_EQ(m_line->GetPosition(1), glm::vec3(0, 0, 4));
}

} // namespace
} // namespace engine
