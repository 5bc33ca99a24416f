/*
 * Checks geometry helpers against shapes small enough to work out by hand: convex shells, points
 * on a sphere, a depth test between two transforms, generated plane and fire meshes, and small
 * number and text helpers. The pure functions are called directly. The mesh generators are
 * components, so their tests need a live engine and an object, call Generate after changing the
 * settings, and read the mesh from the object's MeshFilter. Rejected input is expected to give an
 * empty result and not stale geometry.
 */
#include "techart/geometry/Convexer.h"
#include "techart/geometry/DepthIntersection.h"
#include "techart/geometry/EvenSphereDistribution.h"
#include "techart/geometry/GasFireGenerator.h"
#include "techart/geometry/MathExtensions.h"
#include "techart/geometry/PlaneGenerator.h"
#include "techart/geometry/StringExtentions.h"

#include <gtest/gtest.h>

#include "tests/support/engine/ExpectVecNear.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

namespace {

// The bits of i choose the axes, bit 0 for x, bit 1 for y and bit 2 for z, so corner 3 is (1, 1,
// 0).
std::vector<glm::vec3> CubeCorners() {
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back(i & 1 ? 1.0f : 0.0f, i & 2 ? 1.0f : 0.0f, i & 4 ? 1.0f : 0.0f);
    }
    return corners;
}

TEST(ConvexerTest, TheCubeShellHasEveryTriangleOfEachFaceFacingOut) {
    std::vector<glm::vec3> corners = CubeCorners();
    // A repeated corner and a point in the middle are added; neither may change the shell.
    corners.push_back(corners[3]);
    corners.emplace_back(0.5f, 0.5f, 0.5f);
    const auto shell = techart::Convexer::Execute(corners);
    // Each face has 4 corners, which form 4 different triangles, so 6 faces give 24. Triangles do
    // not share vertices, hence 24 * 3 = 72 of them, which lets each carry its own flat normal.
    ASSERT_EQ(shell->Triangles(0).size(), 24u * 3u);
    ASSERT_EQ(shell->Vertices().size(), 72u);
    const glm::vec3 centre(0.5f);
    // Steps by whole triangles and tests the normal of the first vertex against the direction from
    // the cube's centre to the triangle's centre.
    for (std::size_t i = 0; i < shell->Vertices().size(); i += 3) {
        const glm::vec3 faceCentre =
            (shell->Vertices()[i] + shell->Vertices()[i + 1] + shell->Vertices()[i + 2]) / 3.0f;
        EXPECT_GT(glm::dot(shell->Normals()[i], faceCentre - centre), 0.0f);
        EXPECT_NEAR(glm::length(shell->Normals()[i]), 1.0f, 1e-5f);
    }
}

TEST(ConvexerTest, DuplicatesMergeAndCloudsWithoutVolumeEnd) {
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0.0001f}};
    // The exact duplicate of the origin goes, while the two points 0.0001 apart stay separate,
    // leaving 3 of 4.
    EXPECT_EQ(techart::Convexer::MergeCloseVertices(points).size(), 3u);
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one point", {{1, 2, 3}}, 0},
        {"on a line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, 0},
        // Flat: both sides of the one triangle.
        {"a triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 2},
    };
    for (const Case& c : cases) {
        const auto mesh = techart::Convexer::Execute(c.points);
        EXPECT_EQ(mesh->Triangles(0).size(), c.triangles * 3) << c.name;
        for (const glm::vec3& normal : mesh->Normals()) {
            // Normalising the zero normal of a collinear triple would give NaN, which this
            // catches.
            EXPECT_TRUE(std::isfinite(normal.x)) << c.name;
        }
    }
}

TEST(EvenSphereDistributionTest, PolesAndTheEquator) {
    // A single point has no poles to spread between and comes back as the origin, whatever the
    // radius. With more points, index 0 is the +z pole and the last index the -z pole.
    EXPECT_EQ(techart::EvenSphereDistribution::Calculate(1, 0, 5.0f), glm::vec3(0.0f));
    testsupport::ExpectVecNear(techart::EvenSphereDistribution::Calculate(10, 0, 2.0f),
                               glm::vec3(0.0f, 0.0f, 2.0f));
    testsupport::ExpectVecNear(techart::EvenSphereDistribution::Calculate(10, 9, 2.0f),
                               glm::vec3(0.0f, 0.0f, -2.0f), 1e-4f);
    const glm::vec3 middle = techart::EvenSphereDistribution::Calculate(3, 1, 2.0f);
    EXPECT_NEAR(glm::length(middle), 2.0f, 1e-5f);
    EXPECT_NEAR(middle.z, 0.0f, 1e-5f);
    // Index 1 is turned around z by 0.618003 of a full circle, about 3.883 radians; being the
    // middle one of 3 it sits at z = 0, where the ring has the full radius 2.
    const float phi = 6.2831855f * 0.618003f;
    EXPECT_NEAR(middle.x, std::cos(phi) * 2.0f, 1e-5f);
    EXPECT_NEAR(middle.y, std::sin(phi) * 2.0f, 1e-5f);
}

TEST(DepthIntersectionTest, NeedsDepthOnBothSidesWithinReach) {
    engine::Engine engine;
    engine::GameObject* blade = engine::GameObject::Create("Blade");
    engine::GameObject* model = engine::GameObject::Create("Model");
    const engine::Mesh cube = engine::Mesh::Cube(1.0f);
    struct Case {
        float modelX;
        float depth;
        float reach;
        bool intersects;
    };
    // With the model centred, the cube reaches 0.5 to each side, so a depth of 0.4 fits and 0.6
    // does not. Moved by 0.3, one side keeps just 0.5 - 0.3 = 0.2. The last case has enough depth
    // but too short a reach.
    for (const Case& c : {Case{0.0f, 0.4f, 10.0f, true}, Case{0.0f, 0.6f, 10.0f, false},
                          Case{0.3f, 0.4f, 10.0f, false}, Case{0.0f, 0.4f, 0.5f, false}}) {
        model->GetTransform().SetPosition({c.modelX, 0.0f, 0.0f});
        EXPECT_EQ(techart::DepthIntersection::Intersect(blade->GetTransform(), model->GetTransform(), cube,
                                                        c.depth, c.reach),
                  c.intersects)
            << c.modelX << " " << c.depth << " " << c.reach;
    }
}

TEST(PlaneGeneratorTest, CellsNamesAndRefusedSizes) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Ground");
    auto* plane = object->AddComponent<techart::PlaneGenerator>();
    // A 2 x 1 plane with 1 x 1 segments has 2 cells: 3 * 2 = 6 vertices and 2 * 2 triangles, so 12
    // indices. It is centred on the object, which puts the first vertex at x = -1, z = 0.5.
    plane->SetSize({2.0f, 1.0f}, {1.0f, 1.0f});
    plane->Generate();
    const auto& mesh = *object->GetComponent<engine::MeshFilter>()->SharedMesh();
    EXPECT_EQ(mesh.name, "Plane 2.0x1.0");
    EXPECT_EQ(mesh.Vertices().size(), 6u);
    EXPECT_EQ(mesh.Triangles(0).size(), 12u);
    EXPECT_EQ(mesh.Vertices().front(), glm::vec3(-1.0f, 0.0f, 0.5f));
    EXPECT_EQ(mesh.Uvs(0).back(), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));

    // Jitter never moves border vertices of a flat edge, and never backwards.
    plane->SetJitter(true, true, 0.5f);
    plane->Generate();
    const auto& jittered = *object->GetComponent<engine::MeshFilter>()->SharedMesh();
    EXPECT_EQ(jittered.Vertices().front(), glm::vec3(-1.0f, 0.0f, 0.5f));
    // Vertex 1 sits at x = 0 without jitter, so a negative x would mean that it moved back toward
    // vertex 0.
    EXPECT_GE(jittered.Vertices()[1].x, 0.0f);

    // Zero and negative segments give no usable cell count, and 0.00001 would ask for about 200000
    // x 100000 cells. Each must log an error and replace the earlier mesh with an empty one.
    for (const glm::vec2& segment : {glm::vec2(1.0f, 0.0f), glm::vec2(-1.0f, 1.0f), glm::vec2(0.00001f)}) {
        engine::LogCapture log;
        plane->SetSize({2.0f, 1.0f}, segment);
        plane->Generate();
        EXPECT_TRUE(object->GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices().empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlaneGenerator"));
    }
}

TEST(GasFireGeneratorTest, QuadsRingThePivotsInTextureSetOne) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Fire");
    object->AddComponent<engine::MeshFilter>();
    auto* fire = object->AddComponent<techart::GasFireGenerator>();
    // Four quads on a ring of radius 2, each 1 wide and 3 high. The vertex positions are relative
    // to the quad's own pivot, so the first is (-0.5, 3, 0), and the pivot itself travels in
    // texture set 1.
    fire->SetRing(4, 2.0f, {1.0f, 3.0f});
    fire->Generate();
    const auto& mesh = *object->GetComponent<engine::MeshFilter>()->SharedMesh();
    ASSERT_EQ(mesh.Vertices().size(), 16u);
    EXPECT_EQ(mesh.Vertices()[0], glm::vec3(-0.5f, 3.0f, 0.0f));
    // Quarter turns that start at +z and go through +x; each quad's first vertex is at quad * 4.
    const glm::vec3 pivots[] = {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}};
    for (int quad = 0; quad < 4; ++quad) {
        testsupport::ExpectVecNear(glm::vec3(mesh.Uvs(1)[static_cast<std::size_t>(quad * 4)]), pivots[quad]);
        EXPECT_EQ(mesh.Uvs(1)[static_cast<std::size_t>(quad * 4)].w, 1.0f);
    }
    // A quad takes 6 indices, so index 6 opens the second quad and must point at its first vertex,
    // 4.
    EXPECT_EQ(mesh.Triangles(0)[6], 4u);
    fire->SetRing(0, 2.0f, {1.0f, 3.0f});
    fire->Generate();
    EXPECT_TRUE(object->GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices().empty());
}

TEST(ExtensionsTest, FracAndToInt) {
    // The fraction keeps the sign of its input: -1.25 gives -0.25, where subtracting the floor
    // would give 0.75.
    EXPECT_EQ(techart::MathExtensions::Frac({1.5f, -1.25f, 2.0f, 0.0f}), glm::vec4(0.5f, -0.25f, 0.0f, 0.0f));
    EXPECT_EQ(techart::MathExtensions::yzww({1.0f, 2.0f, 3.0f, 4.0f}), glm::vec4(2.0f, 3.0f, 4.0f, 4.0f));
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Spaces around the number and one leading sign are accepted, but the whole text must be used
    // up, so "4x" has no value. 99999999999 does not fit a 32-bit int and gives no value instead
    // of a wrapped one.
    for (const Case& c :
         {Case{"42", 42}, Case{" -7 ", -7}, Case{"+3", 3}, Case{"4x", std::nullopt}, Case{"", std::nullopt},
          Case{"+-1", std::nullopt}, Case{"99999999999", std::nullopt}}) {
        EXPECT_EQ(techart::StringExtentions::ToInt(c.text), c.value) << c.text;
    }
}

} // namespace
