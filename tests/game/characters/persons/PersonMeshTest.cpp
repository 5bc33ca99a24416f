/*
 * Checks the visible body of a person: the voxels built from a skinned mesh, the items in its
 * hands, its decorations, its burst of particles, and how it comes apart and is put together
 * again. A test opens content with the mesh it needs, spawns a body and, in most cases, runs a few
 * frames until the voxels are built, then works on PersonMesh and looks at the voxels, rigid
 * bodies and transforms. After ReleaseMesh the voxels are loose physical objects; ReInit makes new
 * ones, while SwitchToCatapultState restores items and decorations.
 */
#include "tests/game/characters/persons/PersonFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/math/Rotation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/characters/Enemy.h"
#include "game/characters/body/InvulnerabilityCollider.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/body/VoxelBase.h"
#include "game/characters/body/VoxelMeshController.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/ShieldController.h"
#include "game/combat/WeaponController.h"
#include "game/combat/items/WeaponSet.h"

namespace {

using namespace game;
using persontest::PersonFixture;

// The content is opened within each test rather than in the constructor, because the tests need
// meshes of different sizes and colouring.
class PersonMeshTest : public PersonFixture {
protected:
    /// A body of `count` voxels, built and following its mesh.
    PersonMesh* BuiltBody(int count, bool colored = true) {
        // The content is opened here, so a test calls BuiltBody once and takes further bodies from
        // SpawnBody.
        OpenContent(StripMesh(count, colored));
        engine::GameObject* object = SpawnBody();
        // The frames let the voxel template load and the voxels take their places on the mesh.
        Frames(4);
        PersonMesh* body = object != nullptr ? object->GetComponent<PersonMesh>() : nullptr;
        EXPECT_NE(body, nullptr);
        return body;
    }

    // The test body lists one entry in m_voxelMeshes, so the front one is its whole voxel set.
    static VoxelMeshController& Voxels(PersonMesh& body) { return *body.VoxelMeshes().front(); }

    std::shared_ptr<WeaponSet> Set(std::initializer_list<const char*> items) {
        // Items are named by catalog address; a test must run some frames after SetupWeapons
        // before it looks at them, so that they can load.
        std::vector<engine::AssetReference> references;
        for (const char* item : items) {
            references.emplace_back(item, m_assets);
        }
        auto set = std::make_shared<WeaponSet>();
        set->SetHandItemAssetReferences(std::move(references));
        return set;
    }
};

TEST_F(PersonMeshTest, EveryVertexBecomesAVoxelThatFollowsTheBakedMesh) {
    PersonMesh* body = BuiltBody(300);
    VoxelMeshController& voxels = Voxels(*body);
    // Voxel i belongs to vertex i: even ones are red, odd ones blue, and index 299 is in the upper
    // half, on Arm.
    ASSERT_EQ(voxels.VoxelList().size(), 300u);
    EXPECT_EQ(voxels.VoxelList()[0]->Color(), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(voxels.VoxelList()[1]->Color(), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(voxels.VoxelList()[299]->BoneName(), "Arm");

    // The arm turns a quarter about z: its voxels swing from straight up to pointing at -x.
    engine::Transform* arm = body->GetTransform().Find("Root/Arm");
    arm->SetLocalRotation(engine::Euler(0.0f, 0.0f, 90.0f));
    // Moving the whole body as well shows that the voxels follow the renderer's transform and not
    // just the bones.
    body->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    Frames(1);
    // The baked vertices are in the renderer's own space, so TransformPoint brings them to world
    // space, where the voxel positions are compared.
    engine::Mesh baked;
    voxels.Renderer()->BakeMesh(baked);
    for (std::size_t i = 0; i < 300; ++i) {
        const glm::vec3 expected = voxels.GetTransform().TransformPoint(baked.Vertices()[i]);
        ASSERT_NEAR(glm::distance(voxels.VoxelList()[i]->GetTransform().Position(), expected), 0.0f, 1e-4f)
            << i;
    }
    // 1.99 along the arm from its bone one metre up, turned to -x.
    EXPECT_NEAR(voxels.VoxelList()[299]->GetTransform().Position().x, 2.0f - 1.99f, 1e-3f);
    EXPECT_NEAR(voxels.VoxelList()[299]->GetTransform().Position().y, 1.0f, 1e-3f);
    // Voxels of one colour share one material; the mesh itself is kept for baking but not seen.
    EXPECT_EQ(voxels.VoxelList()[0]->Renderer()->SharedMaterial(),
              voxels.VoxelList()[2]->Renderer()->SharedMaterial());
    EXPECT_NE(voxels.VoxelList()[0]->Renderer()->SharedMaterial(),
              voxels.VoxelList()[1]->Renderer()->SharedMaterial());
    // Alpha 0 hides the mesh while the renderer stays there to be baked from.
    EXPECT_EQ(voxels.Renderer()->SharedMaterial()->GetColor("_BaseColor").a, 0.0f);
}

TEST_F(PersonMeshTest, AnUncolouredMeshGivesOpaqueBlackVoxels) {
    PersonMesh* body = BuiltBody(4, false);
    // The alpha must be 255 although the mesh gives no colour at all; a default of zero in each
    // channel would not pass.
    for (const auto& voxel : Voxels(*body).VoxelList()) {
        EXPECT_EQ(voxel->Color(), (Color32{0, 0, 0, 255}));
    }
}

TEST_F(PersonMeshTest, ReleaseScattersTheVoxelsOnceAndOnlyForAVoxelBody) {
    PersonMesh* body = BuiltBody(20);
    body->ReleaseMesh(true, false);
    VoxelMeshController& voxels = Voxels(*body);
    EXPECT_TRUE(body->IsReleased());
    // The controller has to stop, or it would pull the loose voxels back onto the mesh each frame.
    EXPECT_FALSE(voxels.Enabled());
    for (const auto& voxel : voxels.VoxelList()) {
        // To fly freely a voxel needs a rigid body of its own and no parent whose motion would
        // carry it along.
        ASSERT_NE(voxel->Body(), nullptr);
        EXPECT_EQ(voxel->GetTransform().Parent(), nullptr);
    }
    for (InvulnerabilityCollider* part : body->InvulnerabilityColliders()) {
        // The hit parts are switched off together with the mesh, so a burst body is not hit
        // through them again.
        for (engine::Collider* collider : part->Colliders()) {
            EXPECT_FALSE(collider->Enabled());
        }
    }
    // A second release changes nothing: no voxel gets a second body, none is destroyed.
    body->ReleaseMesh(true, true);
    Frames(2);
    for (const auto& voxel : voxels.VoxelList()) {
        // A handle reads false once its object is destroyed, so this also shows that the voxels
        // survive the second call.
        ASSERT_TRUE(voxel);
        EXPECT_EQ(voxel->GetComponents<engine::Rigidbody>().size(), 1u);
    }

    engine::GameObject* kept = SpawnBody({5.0f, 0.0f, 0.0f});
    PersonMesh* keeper = kept->GetComponent<PersonMesh>();
    // With voxel generation off there is nothing to scatter, and the release leaves the state as
    // it was.
    keeper->m_isGenerateVoxels = false;
    keeper->ReleaseMesh(true, false);
    EXPECT_FALSE(keeper->IsReleased());
}

TEST_F(PersonMeshTest, WeaponsGoToTheirAnchorsAsFarAsThereAreAnchors) {
    PersonMesh* body = BuiltBody(4);
    auto* owner = body->GetGameObject().AddComponent<Enemy>();
    owner->InjectDependencies(*m_container);
    body->Setup(owner);
    int placed = 0;
    // The event tells that a whole set has been dealt with, including a set from which nothing
    // could be loaded.
    body->EventWeaponInitialized.Add([&placed](PersonMesh*) { ++placed; });
    struct Case {
        std::vector<const char*> items;
        // Items expected in the hands, which can be fewer than were asked for.
        std::size_t held;
    };
    // Two weapon anchors: a third item has none; a failed or item-less load leaves its slot empty.
    const Case cases[] = {{{"Items/Blade"}, 1},
                          {{"Items/Blade", "Items/Guard"}, 2},
                          {{"Items/Blade", "Items/Blade", "Items/Blade"}, 2},
                          {{"Items/Missing", "Items/Broken"}, 0},
                          {{"Items/Guard"}, 1}};
    // The cases run on one body, so each set must replace the one before: after two items the case
    // of three blades still ends with 2, and the failing one with 0.
    for (const Case& c : cases) {
        std::vector<engine::AssetReference> references;
        for (const char* item : c.items) {
            references.emplace_back(item, m_assets);
        }
        auto set = std::make_shared<WeaponSet>();
        set->SetHandItemAssetReferences(std::move(references));
        // The count is compared with its value before the call, so a second event for the same set
        // would fail the test as well.
        const int before = placed;
        body->SetupWeapons(set);
        Frames(3);
        ASSERT_EQ(placed, before + 1) << c.items.size();
        ASSERT_EQ(body->PersonHandItems().size(), c.held) << c.items.size();
    }
    // The lone shield went to the first shield anchor.
    EXPECT_NE(dynamic_cast<ShieldController*>(body->PersonHandItems()[0].Get()), nullptr);
    // Left is the one shield anchor of the test body, and the guard was the only item of the last
    // case.
    EXPECT_EQ(body->PersonHandItems()[0]->GetTransform().Parent(),
              body->GetTransform().Find("Root/Arm/Left"));

    // The second item's shield would go to a second shield anchor; this body has one, so it hangs free.
    body->SetupWeapons(Set({"Items/Blade", "Items/Guard"}));
    Frames(3);
    // The blade, as the first item, takes the first weapon anchor, which is Right.
    EXPECT_EQ(body->PersonHandItems()[0]->GetTransform().Parent(),
              body->GetTransform().Find("Root/Arm/Right"));
    EXPECT_EQ(body->PersonHandItems()[1]->GetTransform().Parent(), nullptr);
    // Setup comes after the items this time and must pass the person on to those already held. The
    // shield without an anchor still counts as held.
    body->Setup(owner);
    EXPECT_EQ(body->PersonHandItems()[0]->ParentPerson(), owner);
    EXPECT_TRUE(body->HasHandItem(*body->PersonHandItems()[1]));
}

TEST_F(PersonMeshTest, AThrownBodyFliesLimpAndComesBackWholeForARetry) {
    PersonMesh* body = BuiltBody(20);
    auto* owner = body->GetGameObject().AddComponent<Enemy>();
    owner->InjectDependencies(*m_container);
    // The owner is given the body directly, as no template links the two.
    owner->m_personMesh = body;
    body->Setup(owner);
    body->SetupWeapons(Set({"Items/Blade"}));
    Frames(3);
    ASSERT_EQ(body->PersonHandItems().size(), 1u);
    engine::Transform* hand = body->GetTransform().Find("Root/Arm/Right");
    engine::Rigidbody* root = body->GetTransform().Find("Root")->GetComponent<engine::Rigidbody>();
    // The body template names no root body for the IK controller, so the test sets it; switching
    // to the rag doll and back acts on this body.
    body->Controller()->m_rootRigidbody = root;

    // The throw: no animation or IK, the root falls free; in flight the blade is knocked loose and the
    // body bursts on the target.
    body->SwitchToRagDoll(engine::AssetReference());
    EXPECT_FALSE(body->Controller()->Enabled());
    EXPECT_FALSE(body->Animator()->Enabled());
    EXPECT_FALSE(root->IsKinematic());
    EXPECT_TRUE(root->UseGravity());
    // The blade loses its parent while the body still lists it as held, which gives the return to
    // the seat something to restore.
    body->PersonHandItems()[0]->GetTransform().SetParent(nullptr, true);
    body->ReleaseMesh(true, false);
    Frames(10);

    // Seated again: animated, the root held, the blade back in the hand.
    body->SwitchToCatapultState();
    // The changes made for the flight have to be undone here: a root left dynamic would fall out
    // of the animated pose.
    EXPECT_TRUE(body->Controller()->Enabled());
    EXPECT_TRUE(body->Animator()->Enabled());
    EXPECT_TRUE(root->IsKinematic());
    EXPECT_FALSE(root->UseGravity());
    EXPECT_EQ(body->PersonHandItems()[0]->GetTransform().Parent(), hand);

    // The retry: the scattered voxels are gone, a new set follows the mesh and can burst again.
    const std::vector<engine::Handle<VoxelBase>> scattered = Voxels(*body).VoxelList();
    // The handles were copied out first, because ReInit replaces the list they came from.
    body->ReInit();
    EXPECT_FALSE(body->IsReleased());
    Frames(4);
    // The old voxels must be destroyed and not reused, which their handles show by reading false.
    for (const auto& voxel : scattered) {
        EXPECT_FALSE(voxel);
    }
    VoxelMeshController& voxels = Voxels(*body);
    ASSERT_EQ(voxels.VoxelList().size(), 20u);
    EXPECT_TRUE(voxels.Enabled());
    // Back under the mesh and without bodies of their own, the voxels are moved by the controller
    // and not by physics.
    for (const auto& voxel : voxels.VoxelList()) {
        EXPECT_EQ(voxel->GetTransform().Parent(), &voxels.GetTransform());
        EXPECT_EQ(voxel->Body(), nullptr);
    }
    // After a fifth of a second the new body shows the invulnerable ripple.
    Frames(40);
    // 40 frames are 0.67 s, in which the 0.2 s delay, the 19 ms lag of the last voxel and the
    // turning itself all fit.
    for (const auto& voxel : voxels.VoxelList()) {
        EXPECT_EQ(voxel->InvTransition(), 1.0f);
    }
    // A second burst works only if ReInit has cleared the released state, since a released body
    // ignores further releases.
    body->ReleaseMesh(true, false);
    EXPECT_TRUE(body->IsReleased());
    EXPECT_NE(voxels.VoxelList().front()->Body(), nullptr);
}

TEST_F(PersonMeshTest, DecorationsFallOffOnDeathAndAreBackInPlaceForARetry) {
    // The test body with a hat on its arm and a cape: a small box of a mesh on the arm's bone.
    nlohmann::json body = Body();
    // Taken by position from the shared tree: Root is the first child, and Arm the first child of
    // Root.
    nlohmann::json& arm = body["root"]["children"][0]["children"][0];
    arm["children"].push_back({{"name", "Hat"},
                               {"transform", {{"position", {0, 1.1, 0}}}},
                               {"components",
                                {{{"type", "Rigidbody"}, {"id", "hat"}},
                                 {{"type", "BoxCollider"}, {"fields", {{"size", {0.2, 0.1, 0.2}}}}}}}});
    body["root"]["children"].push_back(
        {{"name", "Cape"},
         {"components",
          {{{"type", "SkinnedMeshRenderer"},
            {"id", "cape"},
            {"fields",
             {{"mesh", {{"$asset", "Meshes/Cape"}}}, {"materials", {{{"shader", "Lit/VertexColor"}}}}}}}}}});
    // components[2] is the PersonMesh, after the Animator and the IKController; the decorations
    // are named to it by their ids.
    nlohmann::json& fields = body["root"]["components"][2]["fields"];
    fields["m_decorationRigidbodies"] = {{{"$ref", "hat"}}};
    fields["m_decorationSkinnedMeshRenderers"] = {{{"$ref", "cape"}}};
    nlohmann::json corners = nlohmann::json::array();
    nlohmann::json weights = nlohmann::json::array();
    // The bits of i choose the corner: 5 is binary 101, so x = 0.1, y = 1.2 and z = 0.1. All eight
    // hang on bone 1, the Arm, 0.2 to 0.6 m above it.
    for (int i = 0; i < 8; ++i) {
        corners.push_back({(i & 1) != 0 ? 0.1 : -0.1, (i & 2) != 0 ? 1.6 : 1.2, (i & 4) != 0 ? 0.1 : -0.1});
        weights.push_back({{1, 1.0f}});
    }
    // Both files are written by the test, because OpenContent takes just the catalog entries for
    // them.
    m_content.WriteJson("decorated.json", body);
    m_content.WriteJson("cape.json",
                        {{"vertices", corners},
                         {"bones", {{{"name", "Root"}}, {{"name", "Arm"}, {"bindPose", ArmBind()}}}},
                         {"weights", weights}});
    OpenContent(StripMesh(10, true), {Entry("Bodies/Decorated", "Template", "decorated.json"),
                                      Entry("Meshes/Cape", "SkinnedMesh", "cape.json")});
    // SpawnBody is tied to "Bodies/Test", so the decorated body is loaded and made here in the
    // same steps.
    const auto load = m_assets->LoadAssetAsync<engine::ObjectTemplate>("Bodies/Decorated");
    m_assets->Poll();
    ASSERT_TRUE(load.IsDone() && load.Result());
    engine::GameObject* object = engine::InstantiateTemplate(*m_container, *load.Result());
    Frames(4);
    PersonMesh* decorated = object->GetComponent<PersonMesh>();
    engine::Transform* armBone = object->GetTransform().Find("Root/Arm");
    engine::Rigidbody* hat = armBone->Find("Hat")->GetComponent<engine::Rigidbody>();
    auto* cape = object->GetTransform().Find("Cape")->GetComponent<engine::SkinnedMeshRenderer>();
    // The hat's entry sets no isKinematic field, so the body itself has to hold the hat while it
    // is worn.
    EXPECT_TRUE(hat->IsKinematic()) << "worn until the death";

    decorated->ReleaseMesh(true, false);
    EXPECT_EQ(hat->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(hat->IsKinematic());
    EXPECT_TRUE(hat->UseGravity());
    EXPECT_FALSE(cape->Enabled()) << "the cape is swapped for a physical copy";
    // The copy is found by name, the cape's object name with a suffix. A rename on either side
    // breaks this lookup, and the last check of the test would then pass without proving anything.
    engine::GameObject* copy = engine::GameObject::Find("Cape_generated_mesh");
    ASSERT_NE(copy, nullptr);
    // On the Voxel layer the copy does not collide with the flying voxels.
    EXPECT_EQ(copy->Layer(), engine::Layers::NameToLayer("Voxel"));
    ASSERT_NE(copy->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(copy->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_NEAR(copy->GetTransform().Position().y, cape->GetTransform().Position().y, 1e-4f);
    // Taken after the release and before any frame, this is the height the fall starts from. In 20
    // frames, a third of a second, a free fall covers about half a metre, well over the 0.1 asked
    // for.
    const float worn = hat->GetTransform().Position().y;
    Frames(20);
    EXPECT_LT(hat->GetTransform().Position().y, worn - 0.1f) << "the hat falls";

    decorated->SwitchToCatapultState();
    // One frame lets the destroyed copy leave the scene before it is looked up again.
    Frames(1);
    EXPECT_EQ(hat->GetTransform().Parent(), armBone);
    // The hat returns to the offset its template gave it, however far it fell.
    EXPECT_NEAR(glm::distance(hat->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.1f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_TRUE(hat->IsKinematic());
    EXPECT_TRUE(cape->Enabled());
    EXPECT_EQ(engine::GameObject::Find("Cape_generated_mesh"), nullptr);
}

TEST_F(PersonMeshTest, APreviewBodyMovesToTheUiLayerWithEverythingItHolds) {
    PersonMesh* body = BuiltBody(6);
    body->SetupWeapons(Set({"Items/Blade"}));
    Frames(3);
    body->SwitchToUIState();
    const int ui = engine::Layers::NameToLayer("UI");
    EXPECT_EQ(body->GetGameObject().Layer(), ui);
    // The layer belongs to each object, so the switch has to reach the item and the voxels too,
    // not the root of the body alone.
    EXPECT_EQ(body->PersonHandItems()[0]->GetGameObject().Layer(), ui);
    for (const auto& voxel : Voxels(*body).VoxelList()) {
        EXPECT_EQ(voxel->GetGameObject().Layer(), ui);
    }
}

TEST_F(PersonMeshTest, TheBurstTakesTheColoursAroundTheHitOrTheBodysOwn) {
    PersonMesh* body = BuiltBody(40);
    engine::ParticleSystem* burst = body->GetComponentInChildren<engine::ParticleSystem>();
    // Nothing near the hit (the voxels still follow the mesh, without colliders): the body's colour.
    body->ShowDamageFX({0.0f, 5.0f, 0.0f});
    Frames(2);
    // Without a parent the burst stays at the hit while the body moves on or is destroyed.
    EXPECT_EQ(burst->GetTransform().Parent(), nullptr);
    // The particles are copied into a buffer the caller has sized, so the count is asked first; 10
    // is the size of the template's burst.
    std::vector<engine::Particle> particles(static_cast<std::size_t>(burst->ParticleCount()));
    ASSERT_EQ(burst->GetParticles(particles), 10);
    // Each one red or blue, its brightness drawn within the damage colour range.
    for (const engine::Particle& particle : particles) {
        // Pure red or blue is scaled by a level from 0.5 to 1, so one of the two channels is 0 and
        // the larger one is the level.
        const engine::Color& c = particle.startColor;
        const float level = std::max(c.r, c.b);
        EXPECT_TRUE(c.g == 0.0f && (c.r == 0.0f || c.b == 0.0f) && level >= 0.5f && level <= 1.0f);
    }
    // Used once: a second hit shows nothing more.
    body->ShowDamageFX({0.0f, 0.1f, 0.0f});
    Frames(2);
    // Still at the first hit: the second call has not moved it.
    EXPECT_EQ(burst->GetTransform().Position(), glm::vec3(0.0f, 5.0f, 0.0f));

    // Released voxels around the hit give their colours in their shares.
    PersonMesh* other = SpawnBody({3.0f, 0.0f, 0.0f})->GetComponent<PersonMesh>();
    Frames(4);
    // The release comes before the hit, because the colours are to be gathered from loose voxels
    // around it.
    other->ReleaseMesh(true, false);
    engine::ParticleSystem* otherBurst = other->GetComponentInChildren<engine::ParticleSystem>();
    // The template's limit of 20 would cut the burst short, so it is raised together with the
    // count. The larger number makes the shares of the colours measurable.
    otherBurst->Main().maxParticles = 200;
    otherBurst->Emission().bursts.front().minCount = 200;
    otherBurst->Emission().bursts.front().maxCount = 200;
    other->ShowDamageFX({3.0f, 0.1f, 0.0f});
    Frames(2);
    particles.resize(static_cast<std::size_t>(otherBurst->ParticleCount()));
    ASSERT_EQ(otherBurst->GetParticles(particles), 200);
    const auto reds = std::count_if(particles.begin(), particles.end(),
                                    [](const engine::Particle& p) { return p.startColor.r > 0.0f; });
    // Red and blue alternate along the strip, so about 100 reds are expected; the standard
    // deviation of such a draw is about 7, and the bounds stand 40 away.
    EXPECT_GT(reds, 60);
    EXPECT_LT(reds, 140);
}

TEST_F(PersonMeshTest, ABurstWithoutParticlesOrAnyVoxelDoesNotFail) {
    PersonMesh* body = BuiltBody(4);
    engine::ParticleSystem* burst = body->GetComponentInChildren<engine::ParticleSystem>();
    // rateOverTime is 0 in the template, so without this entry no particle is emitted and the
    // colouring has an empty set to work on.
    burst->Emission().bursts.clear();
    Voxels(*body).ReleaseAllVoxels(true);
    Frames(1);
    body->ShowDamageFX({0.0f, 0.1f, 0.0f});
    Frames(2);
    // The burst is detached as on an ordinary hit, so the call runs through even with nothing to
    // colour.
    EXPECT_EQ(burst->GetTransform().Parent(), nullptr);
}

TEST_F(PersonMeshTest, ALateVoxelTemplateIsIgnoredOnceTheBodyIsGone) {
    // BuiltBody is not used here, because its four frames would complete the load that has to be
    // still pending.
    OpenContent(StripMesh(10, true));
    engine::GameObject* object = SpawnBody();
    // Destroyed before the voxel template's load comes back.
    engine::Object::Destroy(object);
    Frames(4);
    // A voxel made from the template would bear this name. Finding none shows that the late result
    // built nothing for the destroyed body.
    EXPECT_EQ(engine::GameObject::Find("Voxel(Clone)"), nullptr);
}

} // namespace
