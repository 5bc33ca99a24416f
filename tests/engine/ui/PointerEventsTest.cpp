/*
 * Sends finger presses, moves and releases through the input system and checks what buttons,
 * scroll rects, sliders and event triggers make of them. Down(), Move() and Up() each queue one
 * pointer change and then step the engine a single frame, whose input hook starts the input frame.
 * The event system reads that input and delivers events to the UI objects under the finger. Tests
 * then look at the click count, recorded calls or component state. Points are in screen units,
 * mostly offsets from kCentre, where the widgets sit by default.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

/// Records the pointer events its object receives.
class EventRecorder : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // Call names in order of arrival, so a test can check the sequence as well as the set of
    // events.
    std::vector<std::string> calls;
    void OnPointerDown(engine::PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { calls.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { calls.push_back("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { calls.push_back("begin drag"); }
    void OnDrag(engine::PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { calls.push_back("end drag"); }
};

/// Input arrives through the input system, a frame at a time, as in the game.
class PointerEventsTest : public uitest::UiFixture {
protected:
    PointerEventsTest() {
        // Runs as part of the engine's step, so a pointer change queued just before Step() is
        // handled within that same frame.
        m_engine.SetInputHook([this] { m_input.BeginFrame(1.0f / 60.0f); });
    }

    void Down(glm::vec2 point) {
        m_input.PointerDown(0, point);
        m_engine.Step();
    }
    void Move(glm::vec2 point) {
        m_input.PointerMove(0, point);
        m_engine.Step();
    }
    void Up(glm::vec2 point) {
        m_input.PointerUp(0, point);
        m_engine.Step();
    }
    // Takes two frames, so the press and the release are never seen together.
    void Tap(glm::vec2 point) {
        Down(point);
        Up(point);
    }

    // Each button made here adds to the same m_clicks. It is 200 x 100, so with the default
    // position it reaches 100 units to either side of kCentre.
    engine::Button& MakeButton(engine::Transform& parent, glm::vec2 position = glm::vec2(0.0f)) {
        engine::Image& image = MakeImage("Button", parent, {200, 100}, position);
        auto* button = image.GetGameObject().AddComponent<engine::Button>();
        button->OnClick.Add([this] { ++m_clicks; });
        return *button;
    }

    engine::InputSystem m_input;
    // Must stay declared after m_input, whose address it takes: members are built in order and
    // destroyed in reverse.
    engine::EventSystem m_events{&m_input};
    int m_clicks = 0;
};

TEST_F(PointerEventsTest, AButtonClicksOnReleaseInsideAfterAPressInside) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Button& button = MakeButton(canvas.GetTransform());
    Down(kCentre);
    EXPECT_EQ(m_clicks, 0) << "nothing on the press itself";
    // 20 units to the side is still inside the button, so sliding a little must not lose the
    // click.
    Move(kCentre + glm::vec2(20, 0));
    Up(kCentre + glm::vec2(20, 0));
    EXPECT_EQ(m_clicks, 1);

    // 400 units is well outside, and the release there must leave the count as it was.
    Down(kCentre);
    Move(kCentre + glm::vec2(400, 0));
    Up(kCentre + glm::vec2(400, 0));
    EXPECT_EQ(m_clicks, 1) << "released outside: no click";

    Down(kCentre + glm::vec2(400, 0));
    Up(kCentre);
    EXPECT_EQ(m_clicks, 1) << "pressed outside: no click";

    button.SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(m_clicks, 1) << "not interactable";
    button.SetInteractable(true);
    button.OnClick.Clear();
    Tap(kCentre);
    EXPECT_EQ(m_clicks, 1) << "no listeners left";
}

TEST_F(PointerEventsTest, AButtonInANonInteractableGroupIgnoresTapsAndShowsDisabled) {
    engine::Canvas& canvas = MakeCanvas();
    auto* group = canvas.GetGameObject().AddComponent<engine::CanvasGroup>();
    engine::Button& button = MakeButton(canvas.GetTransform());
    auto* image = button.GetComponent<engine::Image>();
    // A frame has to run before the button's state shows in the image's tint.
    m_engine.Step();
    EXPECT_EQ(image->Tint(), button.Colors().normalColor);

    Down(kCentre);
    EXPECT_EQ(button.CurrentState(), engine::SelectionState::Pressed);
    EXPECT_EQ(image->Tint(), button.Colors().pressedColor);
    Up(kCentre);
    EXPECT_EQ(image->Tint(), button.Colors().normalColor) << "a lifted finger no longer hovers";

    group->SetInteractable(false);
    // The group's change reaches the button's tint on the next frame.
    m_engine.Step();
    EXPECT_EQ(image->Tint(), button.Colors().disabledColor);
    Tap(kCentre);
    // The single click is the one from the press made before the group was switched off.
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(image->GetColor(), engine::Color::White) << "the tint never touches the game's colour";
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerAndDragsBeginPastTheThreshold) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& card = MakeRect("Card", canvas.GetTransform(), {300, 300});
    auto* recorder = card.GetGameObject().AddComponent<EventRecorder>();
    // The icon is what the finger hits, but it handles no events, so they must climb to the card.
    MakeImage("Icon", card, {100, 100});

    Tap(kCentre);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up", "click"}));
    recorder->calls.clear();

    Down(kCentre);
    // 5 units stay under the drag threshold and record nothing. The jump to 30 passes it, and that
    // one frame brings both the begin and the first drag call.
    Move(kCentre + glm::vec2(5, 0));
    Move(kCentre + glm::vec2(30, 0));
    Up(kCentre + glm::vec2(30, 0));
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"down", "begin drag", "drag", "up", "click", "end drag"}))
        << "under the threshold nothing drags; what it drags is what it pressed, so the press stands";
}

TEST_F(PointerEventsTest, ScrollingAListOverAButtonTakesThePressAway) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& viewport = MakeImage("Viewport", canvas.GetTransform(), {400, 400});
    auto* scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = MakeRect("Content", viewport.GetTransform(), {400, 1200});
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    // The button lies inside the scrolled content, so a press lands on the button while the drag
    // belongs to the scroll rect above it.
    MakeButton(content);

    Down(kCentre);
    // The first move of 20 starts the drag and the next adds 40, which is the least the content
    // must have moved.
    Move(kCentre + glm::vec2(0, 20));
    Move(kCentre + glm::vec2(0, 60));
    Up(kCentre + glm::vec2(0, 60));
    EXPECT_EQ(m_clicks, 0);
    EXPECT_GE(content.AnchoredPosition().y, 40.0f) << "moved with the finger, then glides on";
}

TEST_F(PointerEventsTest, AScrollRectFollowsTheDragThenGlidesAndStops) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& viewport = MakeImage("Viewport", canvas.GetTransform(), {400, 400});
    auto* scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = MakeRect("Content", viewport.GetTransform(), {400, 4000});
    // Pivot and anchors at the top make an anchored y of 0 the top of the list, and y grows as the
    // list is scrolled down.
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content.SetAnchoredPosition({0, 0});
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    m_engine.Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "top of the list";

    Down(kCentre);
    // The first step of 20 only starts the drag, so of the finger's 200 units the content follows
    // 180.
    for (int i = 1; i <= 10; ++i) {
        Move(kCentre + glm::vec2(0, 20.0f * i));
    }
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 180.0f)
        << "the content follows the finger one to one from where the drag began";
    Up(kCentre + glm::vec2(0, 200));
    // Taken just after the release, as the baseline for the glide.
    const float released = content.AnchoredPosition().y;
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);

    m_engine.Run(30);
    EXPECT_GT(content.AnchoredPosition().y, released) << "it glides on";
    EXPECT_LT(scroll->Velocity().y, speed) << "and slows down";
    // Long enough for the glide to die out. The comparison is with exactly zero, so the velocity
    // must really stop and not merely become small.
    m_engine.Run(600);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    const float stopped = content.AnchoredPosition().y;
    // Ten more frames without input must leave the content where it is.
    m_engine.Run(10);
    EXPECT_EQ(content.AnchoredPosition().y, stopped);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);

    // The content can travel 4000 - 400 = 3600 units. Normalised position 0 is the full 3600, 1 is
    // the top, and 0.5 is 1800.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 3600.0f)
        << "the bottom of the list at the viewport's bottom";
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 1800.0f);
}

TEST_F(PointerEventsTest, AnElasticScrollRectSpringsBackFromPastTheEnd) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& viewport = MakeImage("Viewport", canvas.GetTransform(), {400, 400});
    auto* scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = MakeRect("Content", viewport.GetTransform(), {400, 1000});
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content.SetAnchoredPosition({0, 0});
    scroll->SetContent(&content);
    // Without inertia, movement after the release can only come from the spring.
    scroll->SetInertia(false);

    Down(kCentre);
    // A downward pull at the top of the list, where there is nothing more to show, so the content
    // is dragged past its end.
    Move(kCentre + glm::vec2(0, -50));
    Move(kCentre + glm::vec2(0, -200));
    const float pulled = content.AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f) << "pulled past the top it moves less than the finger";
    Up(kCentre + glm::vec2(0, -200));
    m_engine.Run(120);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(PointerEventsTest, FingersStartingOnBlockingUiAreMarkedForWorldInput) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& panel = MakeImage("Panel", canvas.GetTransform(), {200, 200});
    bool overGui = false;
    // The flag is read at the moment the finger goes down and is overwritten by each new press, so
    // the checks below see the latest one.
    m_input.OnFingerDown.Add([&](const engine::Finger& finger) { overGui = finger.startedOverGui; });

    Down(kCentre);
    EXPECT_TRUE(overGui);
    Up(kCentre);
    // The panel reaches just 100 units from the centre, so this press misses it.
    Down(kCentre + glm::vec2(300, 300));
    EXPECT_FALSE(overGui);
    Up(kCentre + glm::vec2(300, 300));

    panel.GetGameObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    Down(kCentre);
    EXPECT_FALSE(overGui) << "click-through UI leaves the finger to the world";
}

TEST_F(PointerEventsTest, ASliderFollowsThePointerAlongItsTrack) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& track = MakeImage("Track", canvas.GetTransform(), {400, 40});
    auto* slider = track.GetGameObject().AddComponent<engine::Slider>();
    engine::RectTransform& fill = MakeRect("Fill", track.GetTransform());
    // With no size of its own, the fill gets its whole width from what the slider sets.
    fill.SetSizeDelta({0, 0});
    slider->SetFillRect(&fill);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->OnValueChanged.Add([&](float value) { values.push_back(value); });

    // The track runs 200 units to either side, so this point is 100 / 400 = 0.25 along it, or 2.5
    // of 10, which rounds to 3.
    Down(kCentre + glm::vec2(-100, 0));
    EXPECT_EQ(slider->Value(), 3.0f) << "a quarter of the way, rounded";
    // The track ends at 200, so a finger at 300 gives the maximum.
    Move(kCentre + glm::vec2(300, 0));
    EXPECT_EQ(slider->Value(), 10.0f) << "clamped at the end";
    Up(kCentre + glm::vec2(300, 0));
    // Two changes, two calls: releasing at the same value must not report it again.
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));
    EXPECT_EQ(fill.GetRect().width, 400.0f);
    slider->SetValue(5);
    // 5 of 10 fills half of the 400 units, and setting the value from code moves the fill too.
    EXPECT_EQ(fill.GetRect().width, 200.0f);
}

} // namespace

namespace {

/// Counts the named calls an event trigger sends it.
class TapCounter : public engine::Behaviour {
public:
    void OnTapped() { ++taps; }
    int taps = 0;
};

// Runs during static initialisation, so the name is tied to the method before a test starts. The
// trigger knows its target method by this string alone.
const bool kTapCounterMessages =
    engine::MessageTable::Register<TapCounter>("OnTapped", &TapCounter::OnTapped);

TEST_F(PointerEventsTest, AnEventTriggerCallsItsMethodOnAPressWhileItAndItsGraphicAreOn) {
    ASSERT_TRUE(kTapCounterMessages);
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& area = MakeImage("TapArea", canvas.GetTransform(), {300, 300});
    // The counter lives on an object outside the canvas: the trigger reaches it through a handle,
    // not through the hierarchy.
    auto* counter = engine::GameObject::Create("Bar")->AddComponent<TapCounter>();
    auto* trigger = area.GetGameObject().AddComponent<engine::EventTrigger>();
    trigger->m_pointerDown.push_back(
        {engine::Handle<engine::GameObject>(&counter->GetGameObject()), "OnTapped"});

    Tap(kCentre);
    // A tap is a press and a release, so a count of 1 also shows that the release adds no call.
    EXPECT_EQ(counter->taps, 1) << "on the press";
    area.SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(counter->taps, 1) << "a switched-off tap area is not hit";
    area.SetEnabled(true);
    // The reverse of the case above: the graphic can be hit again, but its trigger is off and must
    // not call.
    trigger->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(counter->taps, 1);
}

} // namespace
