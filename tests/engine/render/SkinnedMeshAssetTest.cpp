/*
 * Tests skinned meshes from their JSON text to the baked vertices, for plain meshes and for
 * figures made of voxels. Text is parsed into an asset, the asset is given to a renderer whose
 * bones are found by name among the scene's objects, and baking moves the vertices with those
 * bones. Other tests damage the input and check that the error names the place, and the last one
 * runs the whole path through the asset database and a template.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/SkinnedMeshAssetLoader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VoxelFigure.h"
#include "engine/render/VoxelFigureAssetLoader.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/scene/TemplateInstance.h"
#include "tests/engine/assets/ContentFixture.h"

namespace engine {
namespace {

using testing::ContentFixture;

// Compares by distance, so one tolerance covers all three axes, and prints the actual point along
// with its label on failure.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

/// Two bones one metre apart along x; the second vertex hangs on the second bone, the third halfway.
const char* const kTwoBones = R"({
  "vertices": [[0, 0, 0], [2, 0, 0], [1, 1, 0]],
  "colors": ["#FF0000", [0, 1, 0, 1], "#0000FF80"],
  "triangles": [0, 1, 2],
  "bones": [{"name": "Root"},
            {"name": "Tip", "bindPose": [1,0,0,0, 0,1,0,0, 0,0,1,0, -1,0,0,1]}],
  "weights": [[[0, 1]], [[1, 2]], [[0, 1], [1, 1]]]
})";

TEST(SkinnedMeshAssetTest, AMeshFromContentBakesAgainstHandComputedVertices) {
    std::string error;
    const auto asset = ReadSkinnedMesh(nlohmann::json::parse(kTwoBones), error);
    ASSERT_TRUE(asset) << error;
    ASSERT_EQ(asset->boneNames, (std::vector<std::string>{"Root", "Tip"}));
    // The file gives this vertex the single weight 2 on bone 1; divided by the sum, it becomes 1.
    EXPECT_EQ(asset->skin->boneWeights[1].weight[0], 1.0f); // scaled to sum to 1
    EXPECT_EQ(asset->skin->boneWeights[2].weight[1], 0.5f);
    // The colour's last two hex digits are its alpha: 80 is 128 out of 255.
    EXPECT_EQ(asset->mesh->Colors()[2].a, 128.0f / 255.0f);
    EXPECT_EQ(asset->mesh->Triangles().size(), 3u);

    Engine engine;
    GameObject* body = GameObject::Create("Body");
    GameObject* root = GameObject::Create("Root", &body->GetTransform());
    GameObject* tip = GameObject::Create("Tip", &root->GetTransform());
    // The tip rests one unit along x, matching its bind pose, which moves vertices by -1 into the
    // bone's space.
    tip->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* renderer = GameObject::Create("Skin", &body->GetTransform())->AddComponent<SkinnedMeshRenderer>();
    // The bones are bound as soon as the mesh is set, so the skeleton is created first. Root and
    // Tip sit beside the skin under Body and not below it.
    renderer->SetMesh(std::make_shared<SkinnedMeshAsset>(*asset));
    ASSERT_EQ(renderer->Bones().size(), 2u);
    EXPECT_EQ(renderer->Bones()[1].Get(), &tip->GetTransform());

    // The tip turns 90 degrees about z: what hangs on it swings from +x to +y about (1, 0, 0).
    tip->GetTransform().SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    // Moves skin and bones together. Baked vertices are relative to the renderer, so their z must
    // stay 0 although the body is at 5.
    body->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    Mesh baked;
    renderer->BakeMesh(baked);
    ASSERT_EQ(baked.Vertices().size(), 3u);
    ExpectNear(baked.Vertices()[0], {0.0f, 0.0f, 0.0f}, "root vertex");
    // The bind pose takes (2, 0, 0) to (1, 0, 0), the turn makes it (0, 1, 0), and the tip's place
    // adds 1 to x.
    ExpectNear(baked.Vertices()[1], {1.0f, 1.0f, 0.0f}, "tip vertex");
    // Half of (1, 1) on the root; on the tip it is (0, 1) from the tip, turned to (-1, 0): the origin.
    ExpectNear(baked.Vertices()[2], {0.5f, 0.5f, 0.0f}, "blended vertex");
}

TEST(SkinnedMeshAssetTest, MalformedMeshFilesNameTheirPlace) {
    struct Case {
        const char* change;
        const char* place;
    };
    const Case cases[] = {
        {R"({"weights": [[[0, 1]], [[5, 1]], [[0, 1]]]})", "weights[1][0]"},
        {R"({"colors": ["#FF0000"]})", "colors"},
        {R"({"triangles": [0, 1, 7]})", "triangles[2]"},
        {R"({"bones": [{"name": "Root", "bindPose": [1, 0]}, {"name": "Tip"}]})", "bones[0].bindPose"},
        {R"({"vertices": [[0, 0], [1, 0, 0], [2, 0, 0]]})", "vertices[0]"},
    };
    for (const Case& c : cases) {
        nlohmann::json file = nlohmann::json::parse(kTwoBones);
        // A merge patch replaces an array as a whole and keeps the keys it does not name, so each
        // case is the valid file with one key spoiled. In the first, a vertex asks for bone 5
        // where there are two.
        file.merge_patch(nlohmann::json::parse(c.change));
        std::string error;
        EXPECT_FALSE(ReadSkinnedMesh(file, error)) << c.change;
        // Searching backwards from position 0 can match just the start, so the message has to
        // begin with the place.
        EXPECT_EQ(error.rfind(c.place, 0), 0u) << error;
    }
}

/// A body of two bones: a 2 x 1 x 1 trunk at the hips and an arm one voxel long, three voxels to the right,
/// with its end painted.
const char* const kFigure = R"({
  "voxelSize": 0.1,
  "palette": {"shirt": "#3070E0", "skin": "#F0C8A0"},
  "bones": [
    {"name": "Hips", "position": [0, 10, 0], "boxes": [{"from": [-1, 0, 0], "size": [2, 1, 1], "color": "shirt"}]},
    {"name": "Arm", "parent": "Hips", "position": [3, 0, 0],
     "boxes": [{"from": [0, 0, 0], "size": [2, 1, 1], "color": "skin"}],
     "voxels": [{"at": [1, 0, 0], "color": "#FF0000"}]}
  ]
})";

// Parses and builds in two steps, on top of `base` when one is given. A failure is recorded
// without stopping the test, and a figure that did not parse comes back empty.
VoxelFigure BuildFigure(const char* text, const VoxelFigure* base = nullptr) {
    std::string error;
    std::optional<VoxelFigure> figure = VoxelFigure::FromJson(nlohmann::json::parse(text), base, error);
    EXPECT_TRUE(figure) << error;
    if (figure) {
        EXPECT_TRUE(figure->Build(error)) << error;
    }
    return figure.value_or(VoxelFigure{});
}

TEST(SkinnedMeshAssetTest, AFigureBuildsOneColouredVertexPerVoxelThatFollowsItsBone) {
    const VoxelFigure figure = BuildFigure(kFigure);
    // Two trunk voxels and two arm voxels: the painted one lies on a voxel of the arm's box and
    // recolours it instead of adding a fifth.
    ASSERT_EQ(figure.mesh->Vertices().size(), 4u);
    // Vertices are voxel centres in voxel units: bone place plus box corner plus one half, so x is
    // 0 - 1 + 0.5 and y is 10 + 0 + 0.5.
    ExpectNear(figure.mesh->Vertices()[0], {-0.5f, 10.5f, 0.5f}, "first trunk voxel");
    // Places add up along the parents: hips 0, arm 3, voxel 1 and one half make x = 4.5.
    ExpectNear(figure.mesh->Vertices()[3], {4.5f, 10.5f, 0.5f}, "arm end");
    EXPECT_EQ(figure.mesh->Colors()[0], *Color::FromHex("#3070E0"));
    EXPECT_EQ(figure.mesh->Colors()[2], *Color::FromHex("#F0C8A0"));
    EXPECT_EQ(figure.mesh->Colors()[3], Color::Red);
    EXPECT_EQ(figure.skin->boneWeights[3].boneIndex[0], 1);
    EXPECT_EQ(figure.skin->boneWeights[3].weight[0], 1.0f);
    // A root has the parent -1; the arm refers to the hips by index.
    EXPECT_EQ(figure.boneParents, (std::vector<int>{-1, 0}));
    // Rest positions are relative to the parent and already scaled: 3 voxels times 0.1 are 0.3.
    ExpectNear(figure.boneRestPositions[1], {0.3f, 0.0f, 0.0f}, "arm rest");

    // The skeleton in metres, the renderer scaled to the voxel size: at rest each voxel sits at its
    // centre times 0.1; the arm turned 90 degrees up carries its voxels with it.
    Engine engine;
    GameObject* body = GameObject::Create("Body");
    GameObject* hips = GameObject::Create("Hips", &body->GetTransform());
    // The hips' height of 10 voxels times 0.1. The skeleton has to match the scaled rest
    // positions, or the figure would be bent before any bone is turned.
    hips->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    GameObject* arm = GameObject::Create("Arm", &hips->GetTransform());
    arm->GetTransform().SetLocalPosition({0.3f, 0.0f, 0.0f});
    GameObject* voxels = GameObject::Create("Voxels", &body->GetTransform());
    voxels->GetTransform().SetLocalScale(glm::vec3(0.1f));
    auto* renderer = voxels->AddComponent<SkinnedMeshRenderer>();
    renderer->SetMesh(std::make_shared<VoxelFigure>(figure));
    Mesh baked;
    renderer->BakeMesh(baked);
    // Baked vertices are still in voxel units; the renderer's own transform with its scale of 0.1
    // brings (4.5, 10.5, 0.5) to metres.
    ExpectNear(voxels->GetTransform().TransformPoint(baked.Vertices()[3]), {0.45f, 1.05f, 0.05f}, "rest");

    arm->GetTransform().SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    renderer->BakeMesh(baked);
    // 0.15 along the arm and 0.05 above it, turned: 0.15 up and 0.05 back towards -x.
    ExpectNear(voxels->GetTransform().TransformPoint(baked.Vertices()[3]), {0.25f, 1.15f, 0.05f}, "turned");
}

TEST(SkinnedMeshAssetTest, ASkinRecoloursItsBaseAndBadFiguresNameTheirPlace) {
    const VoxelFigure base = BuildFigure(kFigure);
    // The skin names no bones, so shape and remaining colours come from the base. Replacing one
    // palette entry repaints what uses that name, while the arm keeps its colour.
    const VoxelFigure skin = BuildFigure(R"({"palette": {"shirt": "#20A040"}})", &base);
    ASSERT_EQ(skin.mesh->Vertices().size(), base.mesh->Vertices().size());
    EXPECT_EQ(skin.mesh->Colors()[0], *Color::FromHex("#20A040"));
    EXPECT_EQ(skin.mesh->Colors()[2], base.mesh->Colors()[2]);

    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"bones": [{"name": "Hips", "boxes": [{"size": [1, 1, 1], "color": "cape"}]}]})",
         "no colour named 'cape'"},
        {R"({"bones": [{"name": "Arm", "parent": "Hips"}, {"name": "Hips"}]})", "bones[0].parent"},
        {R"({"bones": [{"name": "Hips", "boxes": [{"size": [0, 1, 1], "color": "#FFFFFF"}]}]})",
         "bones[0].boxes[0].size"},
        {R"({"voxelSize": -1, "bones": []})", "voxelSize"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<VoxelFigure> figure =
            VoxelFigure::FromJson(nlohmann::json::parse(c.text), nullptr, error);
        // A problem may show while parsing or while building. Building is tried just when parsing
        // gave a figure, and both write to the same error text, which is checked once.
        if (figure) {
            figure->Build(error);
        }
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(SkinnedMeshAssetTest, ATemplateTakesItsFigureFromTheCatalogAndBindsItsBonesByName) {
    Log::SetConsoleEnabled(false);
    ContentFixture content;
    content.Catalog({ContentFixture::Entry("Templates/body", "Template", "templates/body.json"),
                     ContentFixture::Entry("Figures/base", "VoxelFigure", "figures/base.json"),
                     ContentFixture::Entry("Figures/green", "VoxelFigure", "figures/green.json")});
    content.WriteJson("figures/base.json", nlohmann::json::parse(kFigure));
    // The skin points to its base by catalog key, so loading the template brings in this file and
    // through it the base figure.
    content.WriteJson("figures/green.json",
                      {{"base", {{"$asset", "Figures/base"}}}, {"palette", {{"shirt", "#20A040"}}}});
    // The template has Hips but leaves out Arm, which sets up the missing bone checked at the end.
    content.WriteJson("templates/body.json", nlohmann::json::parse(R"({"root": {"name": "Body", "children": [
        {"name": "Hips"},
        {"name": "Voxels", "transform": {"scale": [0.1, 0.1, 0.1]},
         "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": {"$asset": "Figures/green"}}}]}]}})"));
    Engine engine;
    auto database = std::make_shared<AssetDatabase>(content.Dir());
    // Both kinds of asset need their loader before the template is requested, as the template
    // leads on to the figure.
    database->RegisterLoader(std::string(TemplateAssetLoader::Type), std::make_shared<TemplateAssetLoader>());
    database->RegisterLoader(std::string(VoxelFigureAssetLoader::kType),
                             std::make_shared<VoxelFigureAssetLoader>());
    engine.AddSystem(*database);
    // Listening starts before the request, because the missing bone is reported while the template
    // is being instantiated.
    LogCapture capture;
    AssetOperationHandle instance = database->InstantiateAsync("Templates/body", {});
    // The request is asynchronous, so the engine has to run before the handle's status and result
    // are read.
    engine.Run(3);
    ASSERT_EQ(instance.Status(), AssetStatus::Succeeded) << instance.OperationException();
    GameObject* body = instance.Result().As<TemplateInstance>()->root.Get();
    auto* renderer = body->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(renderer->MeshAsset(), nullptr);
    EXPECT_EQ(renderer->SharedMesh()->Colors()[0], *Color::FromHex("#20A040"));
    EXPECT_EQ(renderer->Bones()[0].Get(), body->GetTransform().Find("Hips"));
    // A bone that is not found keeps its slot as null, so later indices in the weights still point
    // to the right bones, and the instance succeeds all the same.
    EXPECT_EQ(renderer->Bones()[1].Get(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "SkinnedMeshRenderer 'Voxels': failed to get bone: Arm"));
    instance.Release();
    // The database is declared after the engine and is destroyed first, so it is taken out here,
    // once the instance is released, and the engine is not left with a system that is gone.
    engine.RemoveSystem(*database);
}

} // namespace
} // namespace engine
