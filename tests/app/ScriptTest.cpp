/*
 * Tests the script language without a game: ParseScript turns text into commands, and RunScript
 * plays them on a FakeHost that notes the input it receives and counts frames. The fake answers
 * from a few fixed names and can let a state, panel or button appear after a set number of frames,
 * which makes waits and time-outs exact. RunText joins the two steps for scripts that must parse,
 * while the last test looks at the parser's errors directly.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

namespace {

/// Records what a script asks of the game.
class FakeHost : public app::ScriptHost {
public:
    // Input and other requests in the order they arrive, written as text such as "down 10,20", so
    // one comparison covers both order and position.
    std::vector<std::string> calls;
    // Keeps counting when a test plays several scripts on the same host.
    int frames = 0;
    // Entries have the form "machine: state", and the scripts name the part after the colon.
    std::vector<std::string> states{"GameStates: menu"};
    std::vector<std::string> panels{"d4876a922262b4097803be66e6f555fa"};

    // The frames are added before the limits are checked, so with stateAfter at 7 the new state is
    // visible as soon as the seventh frame has run. Comparing with >= also covers a call that
    // jumps past the limit.
    void RunFrames(int n) override {
        frames += n;
        if (stateAfter >= 0 && frames >= stateAfter) {
            states = {"GameManager: LevelStart"};
        }
        if (panelAfter >= 0 && frames >= panelAfter) {
            panels.push_back("d57116520a1b74982b6e6f20b9474047");
            // Switched off after use, or each later call would add the panel again.
            panelAfter = -1;
        }
    }
    // A step of 0.1 s keeps the sums simple: 0.5 s is 5 frames.
    float FrameSeconds() const override { return 0.1f; }
    // The point is filled in even for an unknown name, so the return value alone says whether it
    // may be used.
    bool FindTapPoint(const std::string& name, glm::vec2& point) override {
        point = {10, 20};
        return name == "Start Button";
    }
    bool FindHandlePoint(const std::string& name, glm::vec2& point, std::string& error) override {
        point = {100, 200};
        // Set on success too, so a caller must go by the return value and not by whether the text
        // is empty.
        error = "no handle '" + name + "'";
        return name == "LeftHandDummy";
    }
    void PointerDown(glm::vec2 p) override { calls.push_back("down " + Text(p)); }
    void PointerMove(glm::vec2 p) override { calls.push_back("move " + Text(p)); }
    void PointerUp(glm::vec2 p) override { calls.push_back("up " + Text(p)); }
    void BackKey() override { calls.push_back("back"); }
    bool Screenshot(const std::string& path, std::string&) override {
        calls.push_back("shot " + path);
        return true;
    }
    std::vector<std::string> CurrentStates() const override { return states; }
    std::vector<std::string> ShownPanels() const override { return panels; }
    // One panel has an address and the others give an empty string, so both ways of naming a panel
    // can be tried.
    std::string PanelAddress(const std::string& id) const override {
        return id == "d4876a922262b4097803be66e6f555fa" ? "UI/MenuPanel" : "";
    }
    std::vector<std::string> TextsAt(const std::string& path) const override {
        return path == "Sublevels/Level/Text" ? std::vector<std::string>{"LEVEL 3"}
                                              : std::vector<std::string>{};
    }
    // Empty until buttonAfter frames have run, and for good while that is negative.
    std::vector<std::string> ReadyButtons() const override {
        return buttonAfter >= 0 && frames >= buttonAfter ? std::vector<std::string>{"Start Button"}
                                                         : std::vector<std::string>{};
    }
    bool PressDebugButton(const std::string& label, std::string& error) override {
        // Noted before the label is judged, so refused presses appear in the list as well.
        calls.push_back("debug " + label);
        error = "no debug button '" + label + "'";
        return label == "CompleteLevel";
    }
    std::string Dump() const override { return ""; }
    /// Frames after which the state or panel of the next wait appears.
    int stateAfter = -1;
    // A negative value means that it never appears.
    int panelAfter = -1;
    int buttonAfter = -1;

private:
    // The cast drops fractions, so expected positions are written as whole numbers.
    static std::string Text(glm::vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// Reports a parse error as a test failure and still runs whatever was parsed. The script name
// given here is the one that begins the expected messages.
app::ScriptOutcome RunText(const std::string& text, FakeHost& host) {
    const app::ScriptParseResult parsed = app::ParseScript(text, "t.script");
    EXPECT_EQ(parsed.error, "");
    return app::RunScript(parsed.commands, host, "t.script");
}

TEST(ScriptTest, DrivesInputAndFramesLikeAPlayer) {
    FakeHost host;
    const app::ScriptOutcome outcome = RunText("# a comment\n"
                                               "wait 0.25\n"
                                               "\n"
                                               "tap Start Button   # trailing comment\n"
                                               "drag 0 0 20 0 0.2\n"
                                               "key back\n"
                                               "screenshot out.png\n"
                                               "expect-state menu\n"
                                               "expect-panel d4876a922262b4097803be66e6f555fa\n"
                                               "quit\n"
                                               "frames 100\n",
                                               host);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.quit);
    // The drag lasts 0.2 s, which is two steps of 0.1 s, so its 20 units are covered in two moves
    // of 10.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down 10,20", "up 10,20", "down 0,0", "move 10,0",
                                                    "move 20,0", "up 20,0", "back", "shot out.png"}));
    // The wait of 0.25 s is rounded up to 3 frames, the tap takes 2, the drag 4 and the key 1. The
    // screenshot and the expectations take none.
    EXPECT_EQ(host.frames, 3 + 2 + 4 + 1) << "quit stops before the last line";
}

TEST(ScriptTest, DragObjectPressesWhereTheNamedObjectIsAndMovesByTheOffset) {
    FakeHost host;
    EXPECT_EQ(RunText("drag-object Start Button 20 -10 0.2\n", host).exitCode, 0);
    // The press lands on the object's point 10,20. The offset 20,-10 is split over two steps of
    // 10,-5, giving 20,15 and then 30,10, where the finger lifts.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down 10,20", "move 20,15", "move 30,10", "up 30,10"}));
    EXPECT_EQ(host.frames, 4);
    EXPECT_EQ(RunText("drag-object Hand 1 1 0.1\n", host).message,
              "t.script:1: drag-object: nothing named 'Hand' is shown");
}

TEST(ScriptTest, AHandleDragStartsWhereTheHandleIsShownAndMovesByTheOffset) {
    FakeHost host;
    app::ScriptOutcome outcome = RunText("drag-handle LeftHandDummy 20 -40 0.2\n", host);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
    // From 100,200 the offset 20,-40 is covered in two steps of 10,-20, ending at 120,160.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"down 100,200", "move 110,180", "move 120,160", "up 120,160"}));
    EXPECT_EQ(host.frames, 4);

    outcome = RunText("drag-handle Tail 1 1 0.1\n", host);
    EXPECT_EQ(outcome.exitCode, 1);
    // The last part is the host's own reason, passed on behind the script name, line and command.
    // FindTapPoint gives no reason, so the message for a missing object is worded by the script
    // runner.
    EXPECT_EQ(outcome.message, "t.script:1: drag-handle: no handle 'Tail'");
}

TEST(ScriptTest, FailedExpectsSayWhatWasExpectedAndFound) {
    FakeHost host;
    app::ScriptOutcome outcome = RunText("frames 1\nexpect-state level_start\n", host);
    EXPECT_EQ(outcome.exitCode, 1);
    // The line is counted in the script text, so the failing second command reports 2.
    EXPECT_EQ(outcome.message, "t.script:2: expected state 'level_start', found GameStates: menu");
    outcome = RunText("expect-panel abc\n", host);
    // A shown panel is listed by its address when it has one, which is easier to read than its id.
    EXPECT_EQ(outcome.message, "t.script:1: expected panel 'abc' shown, found UI/MenuPanel");
    outcome = RunText("tap Nothing\n", host);
    EXPECT_EQ(outcome.message, "t.script:1: tap: nothing named 'Nothing' is shown");
}

TEST(ScriptTest, WaitsRunFramesUntilTheStateOrPanelShowsAndFailOnTime) {
    FakeHost host;
    host.stateAfter = 7;
    host.panelAfter = 12;
    EXPECT_EQ(
        RunText("wait-until-state LevelStart 2\nwait-until-panel d57116520a1b74982b6e6f20b9474047 2\n", host)
            .exitCode,
        0);
    // The state appears at frame 7 and the panel 5 frames later. Each wait has 2 s, or 20 frames,
    // so both end because the thing appeared and not because time ran out.
    EXPECT_EQ(host.frames, 12) << "no frame past the one that showed it";

    FakeHost late;
    late.stateAfter = 50;
    const app::ScriptOutcome outcome = RunText("wait-until-state LevelStart 0.5\n", late);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.message,
              "t.script:1: expected state 'LevelStart' within 0.5 s, found GameStates: menu");
    // 0.5 s at 0.1 s a frame allows exactly 5 frames, and the wait gives up after them.
    EXPECT_EQ(late.frames, 5);
    EXPECT_EQ(RunText("wait-until-panel abc 0.1\n", late).message,
              "t.script:1: expected panel 'abc' within 0.1 s, found UI/MenuPanel");
}

TEST(ScriptTest, PanelsAreNamedByIdOrAddressAndButtonWaitsLastUntilATapWouldPress) {
    FakeHost host;
    host.buttonAfter = 3;
    EXPECT_EQ(RunText("expect-panel UI/MenuPanel\n"
                      "wait-until-panel UI/MenuPanel 1\n"
                      "wait-until-button Start Button 1\n",
                      host)
                  .exitCode,
              0);
    // The two panel commands find the panel already shown and run no frame, so all 3 frames belong
    // to the button wait.
    EXPECT_EQ(host.frames, 3);
    FakeHost idle;
    // An empty list is reported as (none), so the message still says what was found.
    EXPECT_EQ(RunText("wait-until-button Start Button 0.2\n", idle).message,
              "t.script:1: expected button 'Start Button' within 0.2 s, found (none)");
    EXPECT_EQ(idle.frames, 2);
    EXPECT_EQ(RunText("expect-panel UI/GamePanel\n", idle).message,
              "t.script:1: expected panel 'UI/GamePanel' shown, found UI/MenuPanel");
}

TEST(ScriptTest, ExpectTextReadsWhatThePlayerSeesAtAPath) {
    FakeHost host;
    // The equals sign parts the path from the text, and the text may contain spaces.
    EXPECT_EQ(RunText("expect-text Sublevels/Level/Text = LEVEL 3\n", host).exitCode, 0);
    EXPECT_EQ(RunText("expect-text Sublevels/Level/Text = LEVEL 4\n", host).message,
              "t.script:1: expected 'Sublevels/Level/Text' to read 'LEVEL 4', found LEVEL 3");
    EXPECT_EQ(RunText("expect-text Coins/Value = 10\n", host).message,
              "t.script:1: expected 'Coins/Value' to read '10', found (none)");
}

TEST(ScriptTest, DebugPressesAConsoleButtonByItsLabel) {
    FakeHost host;
    EXPECT_EQ(RunText("debug CompleteLevel\n", host).exitCode, 0);
    // A successful press is followed by one frame, so the game can act on it before the next
    // command.
    EXPECT_EQ(host.frames, 1);
    // The label runs to the end of the line, spaces included.
    const app::ScriptOutcome outcome = RunText("debug Win Now\n", host);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.message, "t.script:1: debug: no debug button 'Win Now'");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"debug CompleteLevel", "debug Win Now"}));
}

TEST(ScriptTest, ParseErrorsNameTheLine) {
    // Too few or too many words give the usage line, while the right number of words with an
    // unreadable number gives a "bad" message. So "drag-object Hand 1 2" shows the usage, but
    // "drag-object Hand 1 up 0.2" complains about the numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\njump\n", "t.script:2: unknown command 'jump'"},
        {"wait soon\n", "t.script:1: bad seconds 'soon'"},
        {"drag 1 2 3\n", "t.script:1: usage: drag X1 Y1 X2 Y2 SECONDS"},
        {"key home\n", "t.script:1: usage: key back"},
        {"drag-object Hand 1 2\n", "t.script:1: usage: drag-object NAME DX DY SECONDS"},
        {"drag-object Hand 1 up 0.2\n", "t.script:1: bad drag numbers"},
        {"tap\n", "t.script:1: usage: tap NAME"},
        {"dump now\n", "t.script:1: usage: dump"},
        {"wait-until-state Menu\n", "t.script:1: usage: wait-until-state NAME SECONDS"},
        {"wait-until-panel abc soon\n", "t.script:1: bad seconds 'soon'"},
        {"wait-until-button Start\n", "t.script:1: usage: wait-until-button NAME SECONDS"},
        {"debug\n", "t.script:1: usage: debug LABEL"},
        {"drag-handle LeftHandDummy 10\n", "t.script:1: usage: drag-handle NAME DX DY SECONDS"},
        {"expect-text Coins/Value 10\n", "t.script:1: usage: expect-text PATH = TEXT"},
    };
    for (const auto& [text, error] : cases) {
        // The full text is compared, including the script name and line, because that is what a
        // script's author has to go by.
        EXPECT_EQ(app::ParseScript(text, "t.script").error, error);
    }
}

} // namespace
