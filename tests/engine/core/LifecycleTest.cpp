/*
 * Pins down the order in which the engine calls a component's lifecycle methods, from Awake to
 * OnDestroy. Recorder components write each callback as "label.Method" into a shared journal, and
 * the tests compare that text after activation changes, frames and destruction. Hooks such as
 * onUpdate let a recorder change the scene from inside a callback, which is where ordering is most
 * delicate. The engine runs on a manual clock, so a Step is one repeatable frame.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/time/ManualClock.h"
#include "tests/support/engine/Recorder.h"

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::ManualClock;
using engine::Object;
using testsupport::Journal;
using testsupport::Recorder;

namespace {

/// One engine whose frames are 0.02 s, the fixed step, so every frame has one fixed step.
class LifecycleTest : public ::testing::Test {
protected:
    Journal journal; // outlives the engine, whose shutdown still records
    Engine engine{std::make_unique<ManualClock>(0.02f)};

    // The arguments after the type go to the new Recorder; the label tells several recorders apart
    // in one journal.
    Recorder* AddRecorder(GameObject* object, const std::string& label) {
        return object->AddComponent<Recorder>(journal, label);
    }
};

TEST_F(LifecycleTest, ComponentOnActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* object = GameObject::Create("Hero");
    AddRecorder(object, "A");
    // Take also empties the journal, so each later check covers just what happened since the
    // previous one.
    EXPECT_EQ(journal.Take(), "A.Awake A.OnEnable");

    engine.Step();
    // Start waits for the first frame and runs ahead of the fixed step. The next frame shows it is
    // not repeated.
    EXPECT_EQ(journal.Take(), "A.Start A.FixedUpdate A.Update A.LateUpdate");
    engine.Step();
    EXPECT_EQ(journal.Take(), "A.FixedUpdate A.Update A.LateUpdate");
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivatedAndOnlyOnce) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    AddRecorder(child, "C");
    // The child's own flag is on, but an inactive parent holds back even Awake.
    engine.Step();
    EXPECT_EQ(journal.Take(), "");

    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), "C.Awake C.OnEnable");
    // No frame has run since the child awoke, so Start is still owed; it comes in the Step below,
    // after the second OnEnable and without a second Awake.
    parent->SetActive(false);
    EXPECT_EQ(journal.Take(), "C.OnDisable");
    parent->SetActive(true);
    engine.Step();
    EXPECT_EQ(journal.Take(), "C.OnEnable C.Start C.FixedUpdate C.Update C.LateUpdate");
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButIsNotEnabledOrUpdated) {
    GameObject* object = GameObject::Create();
    // Deactivating the object first gives the test time to disable the recorder before Awake.
    // Awake depends on the object being active, while OnEnable also needs the component enabled.
    object->SetActive(false);
    Recorder* recorder = AddRecorder(object, "A");
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.Step();
    EXPECT_EQ(journal.Take(), "A.Awake");

    recorder->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(journal.Take(), "A.OnEnable A.Start A.FixedUpdate A.Update A.LateUpdate");
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    GameObject* object = GameObject::Create();
    Recorder* spawner = AddRecorder(object, "S");
    spawner->onUpdate = [this](Recorder& self) {
        AddRecorder(&self.GetGameObject(), "N");
        // Clears the hook so one N is added; otherwise each frame would add another.
        self.onUpdate = nullptr;
    };
    engine.Step();
    // N awakes and enables inside S.Update but gets no LateUpdate in that frame, because its Start
    // has not run yet.
    EXPECT_EQ(journal.Take(),
              "S.Awake S.OnEnable S.Start S.FixedUpdate S.Update N.Awake N.OnEnable S.LateUpdate");
    engine.Step();
    EXPECT_EQ(journal.Take(),
              "N.Start S.FixedUpdate N.FixedUpdate S.Update N.Update S.LateUpdate N.LateUpdate");
}

TEST_F(LifecycleTest, DisablingItselfInStartKeepsAComponentOutOfUpdates) {
    Recorder* recorder = AddRecorder(GameObject::Create(), "A");
    // The component leaves the frame between Start and the fixed step, so OnDisable follows at
    // once and no update of any kind is recorded.
    recorder->onStart = [](Recorder& self) { self.SetEnabled(false); };
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), "A.Start A.OnDisable");
}

TEST_F(LifecycleTest, ComponentDisabledBeforeItsFirstFrameStartsOnceEnabledAgain) {
    Recorder* recorder = AddRecorder(GameObject::Create(), "A");
    // Toggling before the first frame must neither lose the owed Start nor queue it twice: a
    // disabled component gets none, and exactly one comes after it is enabled again.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    recorder->SetEnabled(false);
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), "");
    recorder->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(journal.Take(), "A.OnEnable A.Start A.FixedUpdate A.Update A.LateUpdate");
}

TEST_F(LifecycleTest, ComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    Recorder* recorder = AddRecorder(GameObject::Create(), "A");
    Object::DestroyImmediate(recorder);
    // Two frames give a start still queued for the destroyed component the chance to show up; none
    // may.
    engine.Run(2);
    EXPECT_EQ(journal.Take(), "A.Awake A.OnEnable A.OnDisable A.OnDestroy");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* object = GameObject::Create("Doomed");
    Recorder* recorder = AddRecorder(object, "A");
    const Handle<GameObject> handle(object);
    const std::weak_ptr<void> lifetime = recorder->Lifetime();
    // Destroying from inside Update lets the object finish its frame: LateUpdate still runs before
    // OnDisable and OnDestroy.
    recorder->onUpdate = [](Recorder& self) { Object::Destroy(&self.GetGameObject()); };
    journal.Take();

    engine.Step();
    EXPECT_EQ(journal.Take(), "A.Start A.FixedUpdate A.Update A.LateUpdate A.OnDisable A.OnDestroy");
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(lifetime.expired());
    EXPECT_EQ(engine.Objects().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheVictimAndExpiresAtOnce) {
    Recorder* killer = AddRecorder(GameObject::Create("Killer"), "K");
    GameObject* victim = GameObject::Create("Victim");
    const Handle<Recorder> victimRecorder(AddRecorder(victim, "V"));
    const std::weak_ptr<void> lifetime = victim->Lifetime();
    // A full frame first gets both Starts out of the way, so the next journal holds just the frame
    // under test.
    engine.Step();
    journal.Take();

    bool expiredAtOnce = false;
    // K updates before V, so the victim vanishes from a pass already under way. V.FixedUpdate is
    // still recorded, as the fixed step came earlier, but V.Update and V.LateUpdate must be
    // missing.
    killer->onUpdate = [victim, &lifetime, &expiredAtOnce](Recorder&) {
        Object::DestroyImmediate(victim);
        expiredAtOnce = lifetime.expired();
    };
    engine.Step();
    EXPECT_EQ(journal.Take(), "K.FixedUpdate V.FixedUpdate K.Update V.OnDisable V.OnDestroy K.LateUpdate");
    EXPECT_TRUE(expiredAtOnce) << "expired inside the update that destroyed it";
    EXPECT_EQ(victimRecorder.Get(), nullptr);
}

// Child has no recorder, so G's entries prove that destruction goes through it to the grandchild.
// Each object finishes OnDisable and OnDestroy before the next one begins.
TEST_F(LifecycleTest, DestroyingAnObjectTakesItsChildrenAndComponents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->GetTransform());
    GameObject* grandChild = GameObject::Create("GrandChild", &child->GetTransform());
    AddRecorder(root, "R");
    AddRecorder(grandChild, "G");
    const Handle<GameObject> childHandle(child);
    const Handle<Recorder> grandChildRecorder(grandChild->GetComponent<Recorder>());
    journal.Take();

    Object::DestroyImmediate(root);
    EXPECT_EQ(journal.Take(), "R.OnDisable R.OnDestroy G.OnDisable G.OnDestroy");
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(grandChildRecorder);
    EXPECT_TRUE(engine.Objects().RootObjects().empty());
}

// OnDestroy pairs with Awake: the object was inactive throughout, so its component leaves no
// trace.
TEST_F(LifecycleTest, ComponentThatNeverAwokeGetsNoOnDestroy) {
    GameObject* object = GameObject::Create();
    object->SetActive(false);
    AddRecorder(object, "A");
    Object::Destroy(object);
    engine.Step();
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* object = GameObject::Create();
    Recorder* first = AddRecorder(object, "A");
    AddRecorder(object, "B");
    journal.Take();
    // The component has not started yet, but the destroy waits for the end of the frame, so A
    // still gets its Start and a whole round of updates next to B.
    Object::Destroy(first);
    engine.Step();
    EXPECT_EQ(journal.Take(),
              "A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update A.LateUpdate B.LateUpdate "
              "A.OnDisable A.OnDestroy");
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
    engine.Step();
    EXPECT_EQ(journal.Take(), "B.FixedUpdate B.Update B.LateUpdate");
}

TEST_F(LifecycleTest, ObjectDestroyedInAwakeIsGoneBeforeItEnables) {
    GameObject* object = GameObject::Create();
    object->SetActive(false);
    Recorder* recorder = AddRecorder(object, "A");
    // A has awoken, so OnDestroy is owed, but it was not yet enabled, so neither OnEnable nor
    // OnDisable appears.
    recorder->onAwake = [](Recorder& self) { Object::DestroyImmediate(&self.GetGameObject()); };
    object->SetActive(true);
    EXPECT_EQ(journal.Take(), "A.Awake A.OnDestroy");
    engine.Step();
    EXPECT_EQ(journal.Take(), "");
}

TEST_F(LifecycleTest, DeactivatingTheObjectInOnEnableStopsTheActivation) {
    GameObject* object = GameObject::Create();
    object->SetActive(false);
    Recorder* first = AddRecorder(object, "A");
    AddRecorder(object, "B");
    // A's OnEnable switches the object off while it is being activated. A is disabled again and B,
    // next in line, does not even awake.
    first->onEnable = [](Recorder& self) { self.GetGameObject().SetActive(false); };
    object->SetActive(true);
    EXPECT_EQ(journal.Take(), "A.Awake A.OnEnable A.OnDisable");
    EXPECT_FALSE(object->ActiveInHierarchy());
}

TEST_F(LifecycleTest, EngineShutdownDisablesAndDestroysEverything) {
    // The new engine becomes current, so the object created next belongs to it and not to the
    // fixture's engine.
    auto local = std::make_unique<Engine>();
    AddRecorder(GameObject::Create(), "A");
    journal.Take();
    // Shutdown destroys the objects without another frame, so A, which has not started, gets
    // OnDisable and OnDestroy but no Start.
    local.reset();
    EXPECT_EQ(journal.Take(), "A.OnDisable A.OnDestroy");
}

} // namespace
