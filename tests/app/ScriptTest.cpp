#include "app/Script.h"

#include <gtest/gtest.h>

namespace {

/// Records what a script asks of the game.
class FakeHost : public app::ScriptHost {
public:
    std::vector<std::string> calls;
    int frames = 0;
    std::vector<std::string> states{"GameStates: menu"};
    std::vector<std::string> panels{"d4876a922262b4097803be66e6f555fa"};

    void RunFrames(int n) override { frames += n; }
    float FrameSeconds() const override { return 0.1f; }
    bool FindTapPoint(const std::string& name, glm::vec2& point) override {
        point = {10, 20};
        return name == "Start Button";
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
    std::string Dump() const override { return ""; }

private:
    static std::string Text(glm::vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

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
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down 10,20", "up 10,20", "down 0,0", "move 10,0",
                                                    "move 20,0", "up 20,0", "back", "shot out.png"}));
    EXPECT_EQ(host.frames, 3 + 2 + 4 + 1) << "quit stops before the last line";
}

TEST(ScriptTest, FailedExpectsSayWhatWasExpectedAndFound) {
    FakeHost host;
    app::ScriptOutcome outcome = RunText("frames 1\nexpect-state level_start\n", host);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.message, "t.script:2: expected state 'level_start', found GameStates: menu");
    outcome = RunText("expect-panel abc\n", host);
    EXPECT_EQ(outcome.message,
              "t.script:1: expected panel 'abc' shown, found d4876a922262b4097803be66e6f555fa");
    outcome = RunText("tap Nothing\n", host);
    EXPECT_EQ(outcome.message, "t.script:1: tap: nothing named 'Nothing' is shown");
}

TEST(ScriptTest, ParseErrorsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\njump\n", "t.script:2: unknown command 'jump'"},
        {"wait soon\n", "t.script:1: bad seconds 'soon'"},
        {"drag 1 2 3\n", "t.script:1: usage: drag X1 Y1 X2 Y2 SECONDS"},
        {"key home\n", "t.script:1: usage: key back"},
        {"tap\n", "t.script:1: usage: tap NAME"},
        {"dump now\n", "t.script:1: usage: dump"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(app::ParseScript(text, "t.script").error, error);
    }
}

} // namespace
