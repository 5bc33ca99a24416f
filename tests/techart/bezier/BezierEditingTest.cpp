/*
 * Checks the edits a Bezier path accepts: smoothing, moving tangents and anchors, and adding or
 * removing anchors. Controls are stored flat, with anchors at every third index (0, 3, 6) and the
 * tangents between them, while rotations and scales hold one entry per anchor. Some tests run the
 * setters on a plain control list, others go through BezierData and also count its change events.
 * Nearly all positions lie on the z axis, so the expected values can be worked out by hand.
 */
#include "techart/bezier/BackwardsSetter.h"
#include "techart/bezier/BezierData.h"
#include "techart/bezier/ControlPositionSetter.h"
#include "techart/bezier/ForwardSetter.h"
#include "techart/bezier/PivotSetter.h"

#include <gtest/gtest.h>

#include "tests/support/engine/ExpectVecNear.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"

namespace {

glm::vec3 Z(float z) {
    return {0.0f, 0.0f, z};
}

class BezierEditingTest : public ::testing::Test {
protected:
    // Subscribing in the body is possible because the members, m_path included, are already
    // initialised by then.
    BezierEditingTest() {
        engine::Log::SetConsoleEnabled(false);
        m_path->SubscribeOnChanges([this] { ++m_changes; });
    }

    /// The default path's controls, to edit with the setters directly.
    static std::vector<glm::vec3> DefaultControls() {
        // Must match the path a new or reset BezierData has: anchors at -1, 4 and 9, tangents at
        // 1, 2, 6 and 7.
        return {Z(-1.0f), Z(1.0f), Z(2.0f), Z(4.0f), Z(6.0f), Z(7.0f), Z(9.0f)};
    }

    // Members are initialised in this order, and m_path is created through m_object, so the
    // declarations can't be swapped freely.
    engine::Engine m_engine;
    engine::GameObject* m_object = engine::GameObject::Create("Path");
    techart::BezierData* m_path = m_object->AddComponent<techart::BezierData>();
    int m_changes = 0;
};

TEST_F(BezierEditingTest, ButifyTheMiddleAndTheEndAnchors) {
    struct Case {
        int anchor;
        float p1, p2, p4, p5;
    };
    // At an end the anchor next to it is rebuilt from the neighbouring tangent points.
    for (const Case& c : {Case{3, -1.0f, 1.5f, 6.5f, 9.0f}, Case{0, 0.5f, 2.5f, 5.5f, 7.5f},
                          Case{6, 0.5f, 2.5f, 5.5f, 7.5f}}) {
        // Each case has to start from the default path, because Butify changes the points in
        // place.
        m_path->Reset();
        m_path->Butify(c.anchor);
        const std::vector<glm::vec3>& p = m_path->Points();
        testsupport::ExpectVecNear(p[1], Z(c.p1));
        testsupport::ExpectVecNear(p[2], Z(c.p2));
        testsupport::ExpectVecNear(p[4], Z(c.p4));
        testsupport::ExpectVecNear(p[5], Z(c.p5));
        EXPECT_EQ(p[3], Z(4.0f)) << c.anchor;
    }
    // Three rounds of Reset and Butify give one change event per round.
    EXPECT_EQ(m_changes, 3);
}

TEST_F(BezierEditingTest, SmoothingAveragesTheNeighboursRotationAndScale) {
    techart::BezierTransform& path = m_path->BezierTransform();
    path.SetControlScale(0, glm::vec3(1.0f));
    // Scales are set by control index but read by anchor number, so control 6 is the third anchor
    // and Scales()[1] below belongs to control 3.
    path.SetControlScale(6, glm::vec3(3.0f));
    m_path->Butify(0);
    // The mean of 1 and 3; the middle anchor would still have its default scale of 1 if smoothing
    // left it alone.
    EXPECT_EQ(m_path->Scales()[1], glm::vec3(2.0f));
    // glm::quat takes w first, so this is the identity, which the middle anchor keeps because no
    // rotation was changed.
    EXPECT_LT(engine::Angle(m_path->Rotations()[1], glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1e-3f);
}

TEST_F(BezierEditingTest, TangentSettersTurnThePartnerAndSpareTheEnds) {
    std::vector<glm::vec3> controls = DefaultControls();
    // Control 1 belongs to the first anchor and control 5 to the last. Neither has a partner on
    // the other side, so just the edited entry may differ.
    techart::ForwardSetter().Set(controls, 1, glm::vec3(1.0f, 0.0f, 0.0f));
    techart::BackwardsSetter().Set(controls, 5, glm::vec3(1.0f, 0.0f, 9.0f));
    std::vector<glm::vec3> expected = DefaultControls();
    expected[1] = glm::vec3(1.0f, 0.0f, 0.0f);
    expected[5] = glm::vec3(1.0f, 0.0f, 9.0f);
    EXPECT_EQ(controls, expected);

    // The middle anchor's forward tangent swings sideways: its backward partner keeps length 2 and
    // points the other way.
    controls = DefaultControls();
    techart::ControlPositionSetter::Set(controls, 4, techart::ControlType::ForwardTan,
                                        glm::vec3(3.0f, 0.0f, 4.0f));
    testsupport::ExpectVecNear(controls[2], glm::vec3(-2.0f, 0.0f, 4.0f));
    testsupport::ExpectVecNear(controls[4], glm::vec3(3.0f, 0.0f, 4.0f));
    controls = DefaultControls();
    // The same rule from the other side: the new backward tangent has length 1, but the forward
    // one keeps its own length 2 and flips to -y.
    techart::BackwardsSetter().Set(controls, 2, glm::vec3(0.0f, 1.0f, 4.0f));
    testsupport::ExpectVecNear(controls[4], glm::vec3(0.0f, -2.0f, 4.0f));
}

TEST_F(BezierEditingTest, DraggingAnAnchorCarriesItsTangents) {
    const glm::vec3 shift(1.0f, 2.0f, 0.0f);
    struct Case {
        int anchor;
        std::vector<int> moved;
    };
    // The middle anchor carries a tangent on each side, while an end anchor has just one to carry.
    for (const Case& c : {Case{3, {2, 3, 4}}, Case{0, {0, 1}}, Case{6, {5, 6}}}) {
        std::vector<glm::vec3> controls = DefaultControls();
        techart::PivotSetter().Set(controls, c.anchor, controls[static_cast<std::size_t>(c.anchor)] + shift);
        std::vector<glm::vec3> expected = DefaultControls();
        for (const int index : c.moved) {
            expected[static_cast<std::size_t>(index)] += shift;
        }
        // Exact comparison works because small whole numbers add without rounding in float.
        EXPECT_EQ(controls, expected) << c.anchor;
    }
    // Through the path the setters change the points without raising the change event.
    m_path->BezierTransform().SetControlPosition(3, Z(5.0f));
    // Moving the anchor from 4 to 5 shifts its forward tangent by the same 1, from 6 to 7.
    EXPECT_EQ(m_path->Points()[4], Z(7.0f));
    EXPECT_EQ(m_changes, 0);
}

TEST_F(BezierEditingTest, AddingAnAnchorInTheFirstSegment) {
    // The first argument is the control index where the segment starts, not the index the new
    // anchor gets, which is 3.
    m_path->AddControlPoint(0, Z(1.5f));
    const std::vector<glm::vec3>& p = m_path->Points();
    // An inner anchor brings two tangents with it, so 7 controls become 10.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(m_path->Rotations().size(), 4u);
    EXPECT_EQ(m_path->Scales().size(), 4u);
    EXPECT_EQ(p[3], Z(1.5f));
    // Tangents a quarter of the chord (5) long, backward before the anchor and forward after it.
    testsupport::ExpectVecNear(p[2], Z(0.25f));
    // The chord runs from -1 to 4, so the tangents sit 1.25 either side of 1.5, at 0.25 and 2.75.
    testsupport::ExpectVecNear(p[4], Z(2.75f));
    // The old middle anchor has moved up three places, from index 3 to 6.
    EXPECT_EQ(p[6], Z(4.0f));
    EXPECT_EQ(m_changes, 1);
    // The path still runs through the old anchors.
    testsupport::ExpectVecNear(m_path->BezierTransform().GetPosition(6, 1.0f), Z(9.0f));
}

TEST_F(BezierEditingTest, RemovingAnchorsKeepsTheLayout) {
    struct Case {
        int anchor;
        float first, last;
    };
    // Removing an end makes the middle anchor at 4 the new end; removing the middle leaves both
    // ends where they were.
    for (const Case& c : {Case{3, -1.0f, 9.0f}, Case{0, 4.0f, 9.0f}, Case{6, -1.0f, 4.0f}}) {
        m_path->Reset();
        m_path->RemoveControlPoint(c.anchor);
        const std::vector<glm::vec3>& p = m_path->Points();
        ASSERT_EQ(p.size(), 4u) << c.anchor;
        EXPECT_EQ(m_path->Rotations().size(), 2u);
        EXPECT_EQ(m_path->Scales().size(), 2u);
        EXPECT_EQ(p.front(), Z(c.first));
        EXPECT_EQ(p.back(), Z(c.last));
    }
    engine::LogCapture log;
    // The last case left two anchors, the fewest a path may have, so this call must change nothing
    // and raise no event.
    m_path->RemoveControlPoint(0);
    EXPECT_EQ(m_path->Points().size(), 4u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "at least two anchors"));
    EXPECT_EQ(m_changes, 3);
}

TEST_F(BezierEditingTest, RemovingAnInnerAnchorRebuildsTheOneInItsPlace) {
    m_path->AddControlPoint(0, Z(1.5f));
    // Takes out the anchor just added, after which the old middle anchor is back at index 3.
    m_path->RemoveControlPoint(3);
    const std::vector<glm::vec3>& p = m_path->Points();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[3], Z(4.0f));
    // Rebuilt from the neighbouring tangent points, directions kept.
    testsupport::ExpectVecNear(p[4], Z(5.5f));
    // Without the rebuild these two would still be 6 and 7; 5.5 and 7.5 are also what Butify gives
    // for an end anchor.
    testsupport::ExpectVecNear(p[5], Z(7.5f));
}

TEST_F(BezierEditingTest, EditsOutsideThePathAreRefused) {
    engine::LogCapture log;
    // Anchor 6 is the last one, so no segment starts there.
    m_path->AddControlPoint(6, Z(10.0f));
    // Index 4 is a tangent, and only anchors can be removed.
    m_path->RemoveControlPoint(4);
    std::vector<glm::vec3> controls = DefaultControls();
    // Valid control indices run from 0 to 6, so 7 is one past the end.
    techart::ControlPositionSetter::Set(controls, 7, techart::ControlType::Position, Z(0.0f));
    EXPECT_EQ(controls, DefaultControls());
    EXPECT_EQ(m_path->Points().size(), 7u);
    // One error for each refused edit.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(m_changes, 0);
}

} // namespace
