/*
 * Checks the geometry that turns a flat profile into a swept tube, and a separate mapper that lays
 * texture coordinates over a floor rectangle. A ProfileData yields the outline's vertices and
 * normals, InitialSectorGenerator adds UVs and cap triangles to it, and PathMeshBuilder copies
 * that sector along a path. The builder is driven in a fixed order: Init with the sector,
 * StartPath, any number of AddSector calls, then ClosePath, after which the result is read through
 * Mesh(). Expected positions are compared exactly, because the inputs are fractions that floats
 * hold without rounding.
 */
#include "techart/mesh/InitialSectorGenerator.h"
#include "techart/mesh/PathMeshBuilder.h"
#include "techart/mesh/UVRectMapper.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

namespace {

const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Returns the unnormalised cross product, so only its direction and sign carry meaning here.
// firstIndex is a position in the index list, not a triangle number: the triangle that starts at
// entry 54 is the nineteenth. The caller must leave two more entries after it, as nothing checks
// the range.
glm::vec3 TriangleNormal(const techart::SimpleMesh& mesh, std::size_t firstIndex) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Tris();
    const glm::vec3 a = v[static_cast<std::size_t>(t[firstIndex])];
    const glm::vec3 b = v[static_cast<std::size_t>(t[firstIndex + 1])];
    const glm::vec3 c = v[static_cast<std::size_t>(t[firstIndex + 2])];
    return glm::cross(b - a, c - a);
}

// A hard corner needs two vertices at one position, since each adjoining edge has its own normal.
// Four corners therefore give eight vertices, and corner k sits at 2k and 2k + 1. Index 4 is thus
// the first copy of corner 2, which carries the top edge's normal.
TEST(PathMeshTest, TheDefaultProfileDoublesItsHardCornersWithOutwardNormals) {
    const techart::SimpleMesh sector = techart::ProfileData().CalculateVertices();
    ASSERT_EQ(sector.VCount(), 8);
    EXPECT_EQ(sector.Vertices()[0], glm::vec3(-0.25f, -0.25f, 0.0f));
    EXPECT_EQ(sector.Vertices()[1], sector.Vertices()[0]);
    EXPECT_EQ(sector.Normals()[0], glm::vec3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(sector.Normals()[1], glm::vec3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(sector.Normals()[4], glm::vec3(0.0f, 1.0f, 0.0f));

    techart::ProfileData rounded;
    // With each corner smooth there is one vertex per corner, and its normal is the unit diagonal
    // between the two edges, so both components are the root of one half. Size scales the outline:
    // 0.25 times 2 gives the 0.5 expected at corner 2.
    rounded.Smooth.assign(4, true);
    rounded.Size = {2.0f, 2.0f};
    const techart::SimpleMesh smooth = rounded.CalculateVertices();
    ASSERT_EQ(smooth.VCount(), 4);
    EXPECT_EQ(smooth.Vertices()[2], glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_NEAR(smooth.Normals()[0].x, -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(smooth.Normals()[0].y, -std::sqrt(0.5f), 1e-6f);
}

// Vertices and Smooth are parallel arrays, so an edit to one has to shift the other. The point
// inserted at 1 gets its flag set, then removing entry 0 moves both down to index 0; a flag left
// behind would now describe the wrong corner.
TEST(PathMeshTest, ProfileEditsKeepOneFlagPerVertex) {
    techart::ProfileData profile;
    profile.Insert(1, glm::vec3(-0.4f, 0.0f, 0.0f));
    EXPECT_EQ(profile.Length(), 5);
    EXPECT_EQ(profile.Smooth.size(), 5u);
    profile.Smooth[1] = true;
    profile.RemoveAt(0);
    EXPECT_EQ(profile.Vertices[0], glm::vec3(-0.4f, 0.0f, 0.0f));
    EXPECT_TRUE(profile.Smooth[0]);
    EXPECT_EQ(profile.Smooth.size(), 4u);
}

TEST(PathMeshTest, SectorUvRunsAcrossTheWidthAndCopesWithNone) {
    const techart::SimpleMesh sector =
        techart::InitialSectorGenerator::GenerateSmooth(techart::ProfileData());
    const std::vector<glm::vec4> uvs = sector.GetUV(0);
    ASSERT_EQ(uvs.size(), 8u);
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        EXPECT_EQ(uvs[i].x, sector.Vertices()[i].x < 0.0f ? 0.0f : 1.0f) << i;
    }
    // The duplicated corners drop out as collinear: the square caps with two triangles.
    EXPECT_EQ(sector.Tris().size(), 6u);
    // Both points have x = 1, so the width to divide by is zero. The expected result is plain
    // zeros; a NaN would fail here because it never compares equal.
    const std::vector<glm::vec4> flat = techart::InitialSectorGenerator::GenerateUV(
        {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(1.0f, 5.0f, 0.0f)});
    EXPECT_EQ(flat, std::vector<glm::vec4>(2, glm::vec4(0.0f)));
}

TEST(PathMeshTest, ATubeOfTwoRingsAndItsCaps) {
    techart::PathMeshBuilder builder;
    builder.Init(techart::InitialSectorGenerator::GenerateSmooth(techart::ProfileData()));
    builder.StartPath(glm::vec3(0.0f), glm::vec2(1.0f), kIdentity);
    builder.AddSector(glm::vec3(0.0f, 0.0f, 2.0f), glm::vec2(1.0f), kIdentity, 0.5f);
    builder.ClosePath(true);
    const techart::SimpleMesh& mesh = builder.Mesh();
    // Four groups of eight vertices: back cap 0..7, first ring 8..15, second ring 16..23, front
    // cap 24..31. The caps have their own vertices because their normals point along z while the
    // rings' point outwards.
    EXPECT_EQ(mesh.VCount(), 32);
    // Each cap is two triangles, or 6 indices. The band has two triangles for each of the eight
    // steps round the ring, so 8 * 2 * 3 = 48, and the front cap's indices start at 6 + 48 = 54.
    EXPECT_EQ(mesh.Tris().size(), 6u + 48u + 6u);
    const std::vector<glm::vec4> uvs = mesh.GetUV(0);
    ASSERT_EQ(uvs.size(), 32u);
    for (int i = 8; i < 16; ++i) {
        EXPECT_EQ(uvs[static_cast<std::size_t>(i)].y, 0.0f);
        EXPECT_EQ(uvs[static_cast<std::size_t>(i + 8)].y, 0.5f);
    }
    // Caps face away from the tube; the back one along -z, the front one along +z.
    EXPECT_EQ(mesh.Normals()[0], glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(mesh.Normals()[24], glm::vec3(0.0f, 0.0f, 1.0f));
    // Opposite signs show that the two caps are wound in opposite directions; the stored normals
    // alone would not reveal a cap whose triangles face inwards.
    EXPECT_LT(TriangleNormal(mesh, 0).z * TriangleNormal(mesh, 54).z, 0.0f);
    EXPECT_EQ(mesh.Vertices()[31].z, 2.0f);
    // Band triangles join the first ring (8..15) to the second (16..23).
    EXPECT_EQ(mesh.Tris()[6], 8);
    EXPECT_EQ(mesh.Tris()[7], 16);
}

TEST(PathMeshTest, ClosingRightAfterStartingCapsTheStartFrame) {
    techart::PathMeshBuilder builder;
    builder.Init(techart::InitialSectorGenerator::GenerateSmooth(techart::ProfileData()));
    builder.StartPath(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec2(1.0f), kIdentity);
    builder.ClosePath(true);
    // Cap, ring and cap of eight vertices each, with no band length between them. Vertex 16 is the
    // front cap's first corner: the start position (1, 2, 3) plus (-0.25, -0.25, 0).
    EXPECT_EQ(builder.Mesh().VCount(), 24);
    EXPECT_EQ(builder.Mesh().Vertices()[16], glm::vec3(0.75f, 1.75f, 3.0f));
    builder.ClearMesh();
    EXPECT_EQ(builder.Mesh().VCount(), 0);
}

TEST(UVRectMapperTest, WorldXAndZAsFractionsOfTheRect) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Floor");
    object->GetTransform().SetPosition({4.0f, 3.0f, 2.0f});
    engine::Mesh mesh;
    mesh.SetVertices({glm::vec3(1.0f, 0.0f, 0.5f), glm::vec3(0.0f)});
    techart::UVRectMapper::Map(object->GetTransform(), mesh, engine::Rect(0.0f, 0.0f, 10.0f, 10.0f));
    ASSERT_EQ(mesh.Uvs(0).size(), 2u);
    // The vertex is moved to world space first: (1, 0, 0.5) plus the object's (4, 3, 2) is (5, 3,
    // 2.5). Dividing x and z by the rect's 10 gives 0.5 and 0.25, and the height plays no part.
    EXPECT_EQ(mesh.Uvs(0)[0], glm::vec4(0.5f, 0.25f, 0.0f, 0.0f));
    engine::LogCapture log;
    // A rect of zero width is refused with an error before anything is written, so the coordinates
    // from the first call must survive.
    techart::UVRectMapper::Map(object->GetTransform(), mesh, engine::Rect(0.0f, 0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no area"));
    EXPECT_EQ(mesh.Uvs(0)[0], glm::vec4(0.5f, 0.25f, 0.0f, 0.0f));
}

} // namespace
