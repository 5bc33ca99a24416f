/*
 * Covers small helpers that mostly guard shared or repeatable state: seeded shuffling and random
 * scopes, keyed subscriptions, the device orientation watcher and the transform tools. Several
 * rely on process-wide state, such as the random stream and the static orientation event, so those
 * tests set it up or detach from it themselves. Where an engine is present, destruction and
 * polling take effect only as frames are run.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/utils/ArrayExt.h"
#include "framework/utils/DeviceChange.h"
#include "framework/utils/PredictableRandom.h"
#include "framework/utils/SubscribersContainer.h"
#include "framework/utils/TransformTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ArrayExtTest, OneSeedGivesOneOrderEverywhere) {
    const std::vector<int> levels{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto shuffled = framework::ArrayExt::Shuffle(levels, 42);
    // A second call with the same seed must agree, so the shuffle may not depend on draws made in
    // between.
    EXPECT_EQ(shuffled, framework::ArrayExt::Shuffle(levels, 42));
    // Pinned: saved games keep their level order only while this order never changes.
    EXPECT_EQ(shuffled, (std::vector<int>{9, 2, 5, 4, 7, 3, 1, 6, 8, 0}));
    EXPECT_NE(shuffled, framework::ArrayExt::Shuffle(levels, 43));
}

TEST(ArrayExtTest, SubArrayCopiesInsideTheRangeOnly) {
    const std::vector<int> data{1, 2, 3, 4};
    EXPECT_EQ(framework::ArrayExt::SubArray(data, 1, 2), (std::vector<int>{2, 3}));
    // A range that does not fit gives an empty result, not the single element 4 that lies inside
    // it.
    EXPECT_TRUE(framework::ArrayExt::SubArray(data, 3, 2).empty());
}

TEST(PredictableRandomTest, DrawsRepeatInsideAndTheOuterStreamGoesOn) {
    engine::Random::InitState(7);
    // The expected value comes from a separate generator with the same seed, so computing it takes
    // no draw from the global stream under test.
    const int expectedOuter = [] {
        engine::RandomGenerator copy(7);
        return copy.Range(0, 1000000);
    }();
    int first = 0;
    {
        // While this scope lives, the global Random draws from seed 99. Leaving the block has to
        // put the outer stream back where it was.
        framework::PredictableRandom scope(99);
        first = engine::Random::Range(0, 1000000);
    }
    {
        framework::PredictableRandom scope(99);
        EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    }
    // Still the first draw of seed 7: neither scope may have advanced or reseeded the outer
    // stream.
    EXPECT_EQ(engine::Random::Range(0, 1000000), expectedOuter);
}

TEST(SubscribersContainerTest, FreesByKeyAndAll) {
    enum class Stage { None, Inactive, Show };
    engine::ReactiveProperty<int> value(0);
    std::vector<std::string> heard;
    framework::SubscribersContainer container;
    int subscriber = 0;
    // The three subscriptions differ in their key: none given, the address of an object, and an
    // enum value. Each kind can then be freed without touching the others.
    container.Subscribe(value, [&heard](int v) { heard.push_back("self " + std::to_string(v)); });
    container.Subscribe(
        value, [&heard](int v) { heard.push_back("object " + std::to_string(v)); }, &subscriber);
    container.Subscribe(
        value, [&heard](int v) { heard.push_back("shown " + std::to_string(v)); }, Stage::Show);
    // Drops whatever was heard while subscribing, so that only the later changes are compared.
    heard.clear();

    int unknown = 0;
    // Freeing a key that was never used must be harmless; the "self" and "object" handlers still
    // answer below.
    container.FreeSubscribers(&unknown);
    container.FreeSubscribers(Stage::Show);
    value.SetValue(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self 1", "object 1"}));
    container.FreeSubscribers(&subscriber);
    // The subscription made without a key is still held, and only FreeAllSubscribers removes it.
    EXPECT_FALSE(container.IsEmpty());
    container.FreeAllSubscribers();
    value.SetValue(2);
    // Still the two entries from the first change, so the value 2 reached nobody.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(container.IsEmpty());
}

/// A screen the test turns.
struct FakeScreen : framework::IDeviceScreen {
    glm::vec2 ScreenSize() const override { return size; }
    framework::DeviceOrientation Orientation() const override { return orientation; }
    glm::vec2 size{1080.0f, 1920.0f};
    framework::DeviceOrientation orientation = framework::DeviceOrientation::Portrait;
};

class DeviceChangeTest : public testing::Test {
protected:
    // The screen is injected right after the component is added and before any frame runs, so the
    // watcher has its source by its first update.
    framework::DeviceChange* Watch() {
        auto* watcher = engine::GameObject::Create("watcher")->AddComponent<framework::DeviceChange>();
        watcher->Inject(screen);
        return watcher;
    }
    using DeviceChange = framework::DeviceChange;
    engine::Engine engine;
    std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
    std::vector<framework::DeviceOrientation> turns;
    // The event is static and outlives the fixture. The id is kept so that the destructor can
    // remove the handler, which would otherwise write into a destroyed vector during a later test.
    engine::EventHandlerId handler =
        DeviceChange::OnOrientationChange.Add([this](framework::DeviceOrientation o) { turns.push_back(o); });
    ~DeviceChangeTest() override { DeviceChange::OnOrientationChange.Remove(handler); }
};

TEST_F(DeviceChangeTest, FlatNeverReportsAndATurnReportsWithinTheDelay) {
    Watch();
    // One frame lets the watcher take in the starting portrait orientation before the screen
    // turns.
    engine.Step();
    screen->orientation = framework::DeviceOrientation::FaceUp;
    engine.Run(60);
    EXPECT_TRUE(turns.empty());
    screen->orientation = framework::DeviceOrientation::LandscapeLeft;
    // 31 frames span the watcher's delay between checks. Comparing the whole vector also proves
    // that the turn was reported once.
    engine.Run(31);
    EXPECT_EQ(turns, std::vector<framework::DeviceOrientation>{framework::DeviceOrientation::LandscapeLeft});
}

TEST_F(DeviceChangeTest, ALaterInstanceWatchesToo) {
    // The first watcher is fully gone after the next frame. The second must then report as well,
    // so no static state may stay tied to the first.
    engine::Object::Destroy(&Watch()->GetGameObject());
    engine.Step();
    Watch();
    engine.Step();
    screen->orientation = framework::DeviceOrientation::LandscapeRight;
    engine.Run(31);
    EXPECT_EQ(turns.size(), 1u);
}

TEST(TransformToolsTest, RemovesChildrenAtTheEndOfTheFrameAndFitsBounds) {
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject::Create("a", &parent->GetTransform());
    engine::GameObject* b = engine::GameObject::Create("b", &parent->GetTransform());
    framework::TransformTools::RemoveAllChildren(parent->GetTransform());
    // Children are switched off at once but remain attached until the frame ends, so b may still
    // be used here and the count is checked only after the step.
    EXPECT_FALSE(b->ActiveSelf());
    engine.Step();
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);

    const engine::Bounds object({0, 0, 0}, {2, 4, 0});
    const engine::Bounds border({0, 0, 0}, {1, 1, 1});
    // The tightest side decides: width allows 1/2 and height 1/4, so the scale is 0.25. The
    // object's zero depth must not disturb the result.
    EXPECT_FLOAT_EQ(framework::TransformTools::Calculate3DObjectScale(object, border), 0.25f);
}

} // namespace
