/*
 * Turns script text into commands and plays them against a ScriptHost. ParseScript cuts each line
 * into words and ReadCommand fills one ScriptCommand from them, so a malformed line yields an
 * error and no commands at all. RunScript then walks the commands in order, turns seconds into
 * whole frames and returns at the first command that fails. Time passes through host.RunFrames, so
 * nothing here sleeps or reads a clock. Failure messages start with the source name and line.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace app {
namespace {

// Splits on runs of whitespace, so tabs, repeated spaces and a trailing carriage return vanish.
// Names rebuilt from these words therefore hold single spaces.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The whole word must be a finite number: the end check rejects "0.5s", and isfinite rejects "inf"
// and "nan", which from_chars accepts. A leading "+" fails too.
bool ToFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && std::isfinite(out);
}

// Leftover characters fail, so "2.5" is refused rather than read as 2; a value too large for int
// comes back as an error.
bool ToInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

// The stream drops trailing zeros, so 2 seconds reads "2" where std::to_string would give
// "2.000000".
std::string Seconds(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

std::string Where(const std::string& source, int line) {
    return source + ":" + std::to_string(line) + ": ";
}

std::string Joined(const std::vector<std::string>& items) {
    // Keeps a failure message readable when the host reports nothing.
    if (items.empty()) {
        return "(none)";
    }
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

/// Reads the arguments of one command; an empty string means it parsed.
std::string ReadCommand(const std::vector<std::string>& words, ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // Needs at least one word; ParseScript skips lines without any.
    const std::string& name = words[0];
    const std::size_t args = words.size() - 1;
    // Gives an empty string when the count fits, else the usage text, so the branches can return
    // it unchanged as their error.
    auto expect = [&](std::size_t count, const char* usage) {
        return args == count ? std::string() : std::string("usage: ") + usage;
    };
    if (name == "wait") {
        command.kind = Kind::Wait;
        if (auto e = expect(1, "wait SECONDS"); !e.empty()) {
            return e;
        }
        return ToFloat(words[1], command.seconds) && command.seconds >= 0.0f
                   ? ""
                   : "bad seconds '" + words[1] + "'";
    }
    if (name == "frames") {
        command.kind = Kind::Frames;
        if (auto e = expect(1, "frames N"); !e.empty()) {
            return e;
        }
        return ToInt(words[1], command.frames) && command.frames >= 0 ? ""
                                                                      : "bad frame count '" + words[1] + "'";
    }
    if (name == "tap" || name == "screenshot" || name == "expect-state" || name == "expect-panel") {
        command.kind = name == "tap"            ? Kind::Tap
                       : name == "screenshot"   ? Kind::Screenshot
                       : name == "expect-state" ? Kind::ExpectState
                                                : Kind::ExpectPanel;
        if (args < 1) {
            return "usage: " + name +
                   (name == "screenshot"     ? " FILE"
                    : name == "expect-panel" ? " ID"
                                             : " NAME");
        }
        // Names may hold spaces ("Start Button"): the rest of the line is the argument.
        for (std::size_t i = 1; i < words.size(); ++i) {
            command.text += (i > 1 ? " " : "") + words[i];
        }
        return "";
    }
    if (name == "wait-until-state" || name == "wait-until-panel" || name == "wait-until-button") {
        command.kind = name == "wait-until-state"   ? Kind::WaitUntilState
                       : name == "wait-until-panel" ? Kind::WaitUntilPanel
                                                    : Kind::WaitUntilButton;
        if (args < 2) {
            return "usage: " + name + (name == "wait-until-panel" ? " ID SECONDS" : " NAME SECONDS");
        }
        // The last word is the time and the words before it are the name: "wait-until-button Start
        // Button 5" gives the text "Start Button" and 5 seconds.
        for (std::size_t i = 1; i + 1 < words.size(); ++i) {
            command.text += (i > 1 ? " " : "") + words[i];
        }
        return ToFloat(words.back(), command.seconds) && command.seconds >= 0.0f
                   ? ""
                   : "bad seconds '" + words.back() + "'";
    }
    if (name == "expect-text") {
        command.kind = Kind::ExpectText;
        // "expect-text Sublevels/Level/Text = LEVEL 3": paths and texts may hold spaces.
        std::string rest;
        for (std::size_t i = 1; i < words.size(); ++i) {
            rest += (i > 1 ? " " : "") + words[i];
        }
        // The first " = " splits, so the path cannot hold one but the text can: "A/Text = x = y"
        // expects "x = y" at "A/Text". With nothing after the equals sign the joined words end in
        // " =", the search fails and the usage is returned.
        const std::size_t equals = rest.find(" = ");
        if (equals == std::string::npos || equals == 0) {
            return "usage: expect-text PATH = TEXT";
        }
        command.text = rest.substr(0, equals);
        command.expected = rest.substr(equals + 3);
        return "";
    }
    if (name == "debug") {
        command.kind = Kind::Debug;
        if (args < 1) {
            return "usage: debug LABEL";
        }
        for (std::size_t i = 1; i < words.size(); ++i) {
            command.text += (i > 1 ? " " : "") + words[i];
        }
        return "";
    }
    if (name == "drag") {
        command.kind = Kind::Drag;
        if (auto e = expect(5, "drag X1 Y1 X2 Y2 SECONDS"); !e.empty()) {
            return e;
        }
        const bool ok = ToFloat(words[1], command.from.x) && ToFloat(words[2], command.from.y) &&
                        ToFloat(words[3], command.to.x) && ToFloat(words[4], command.to.y) &&
                        ToFloat(words[5], command.seconds) && command.seconds >= 0.0f;
        return ok ? "" : "bad drag numbers";
    }
    if (name == "drag-object" || name == "drag-handle") {
        // "drag-object Body/BodyKnight(Clone)/PoseHandles/RightHandDummy 0 -80 0.3": the name may hold
        // spaces.
        command.kind = name == "drag-object" ? Kind::DragObject : Kind::DragHandle;
        if (args < 4) {
            return "usage: " + name + " NAME DX DY SECONDS";
        }
        // The last three words are numbers and the rest is the name. "drag-object Left Arm 0 -80
        // 0.3" has six words, so the loop stops after i = 2: the text is "Left Arm" and the offset
        // (0, -80), which goes up because y counts from the top.
        for (std::size_t i = 1; i + 3 < words.size(); ++i) {
            command.text += (i > 1 ? " " : "") + words[i];
        }
        const std::size_t n = words.size();
        const bool ok = ToFloat(words[n - 3], command.to.x) && ToFloat(words[n - 2], command.to.y) &&
                        ToFloat(words[n - 1], command.seconds) && command.seconds >= 0.0f;
        return ok ? "" : "bad drag numbers";
    }
    if (name == "key") {
        command.kind = Kind::KeyBack;
        return args == 1 && words[1] == "back" ? "" : "usage: key back";
    }
    if (name == "dump" || name == "quit") {
        command.kind = name == "dump" ? Kind::Dump : Kind::Quit;
        // These commands take no arguments, so the name alone is the usage text.
        return expect(0, name.c_str());
    }
    return "unknown command '" + name + "'";
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

/// "machine: state" names the state; a bare state name matches any machine.
bool StateMatches(const std::string& shown, const std::string& wanted) {
    // The size test comes first because it keeps the compare offset and the index before it from
    // wrapping below zero. The space before the tail stops partial names: "Play" matches "Game:
    // Play", where index 5 is a space, but not "Game: FreePlay".
    return shown == wanted || (shown.size() > wanted.size() &&
                               shown.compare(shown.size() - wanted.size(), std::string::npos, wanted) == 0 &&
                               shown[shown.size() - wanted.size() - 1] == ' ');
}

// One machine in the wanted state is enough.
bool StateShown(const ScriptHost& host, const std::string& wanted) {
    const std::vector<std::string> states = host.CurrentStates();
    return std::any_of(states.begin(), states.end(),
                       [&](const std::string& s) { return StateMatches(s, wanted); });
}

/// A panel is named by its id or by its template's address.
bool PanelShown(const ScriptHost& host, const std::string& wanted) {
    const std::vector<std::string> panels = host.ShownPanels();
    return std::any_of(panels.begin(), panels.end(), [&](const std::string& id) {
        return id == wanted || host.PanelAddress(id) == wanted;
    });
}

/// The shown panels by address where they have one, so a failure reads like the script.
std::vector<std::string> PanelNames(const ScriptHost& host) {
    std::vector<std::string> names;
    for (const std::string& id : host.ShownPanels()) {
        const std::string address = host.PanelAddress(id);
        names.push_back(address.empty() ? id : address);
    }
    return names;
}

// Rounds up to whole frames: at 1/60 s a frame, 0.02 s is 1.2 frames and becomes 2. The small
// amount taken off absorbs float error, so 0.3 s stays at 18 frames instead of tipping over to 19.
// Zero seconds gives 0 frames. The floor on the frame time prevents a division by zero.
int FramesFor(float seconds, const ScriptHost& host) {
    const float frame = std::max(host.FrameSeconds(), 1e-4f);
    return static_cast<int>(std::ceil(seconds / frame - 1e-4f));
}

/// Presses at `from`, moves to `to` in even steps over the seconds, one frame each, and lifts there.
void Drag(ScriptHost& host, glm::vec2 from, glm::vec2 to, float seconds) {
    host.PointerDown(from);
    // A frame passes before the first move, so the host can take in the press at the start point
    // by itself.
    host.RunFrames(1);
    // At least one move is made, even for zero seconds, so the pointer reaches the end before it
    // lifts. A 0.3 s drag at 1/60 s a frame makes 18 moves and runs 20 frames, counting those of
    // the press and the lift.
    const int steps = std::max(1, FramesFor(seconds, host));
    for (int i = 1; i <= steps; ++i) {
        // Each position is worked out from the start rather than added to the previous one, so
        // rounding does not build up; the last step has the factor 1.
        host.PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
        host.RunFrames(1);
    }
    host.PointerUp(to);
    host.RunFrames(1);
}

} // namespace

ScriptParseResult ParseScript(const std::string& text, const std::string& sourceName) {
    ScriptParseResult result;
    std::istringstream stream(text);
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the script.
        ++lineNumber;
        // The '#' cuts the line wherever it stands, even inside a name, so no argument can contain
        // one.
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (const std::string error = ReadCommand(words, command); !error.empty()) {
            result.error = Where(sourceName, lineNumber) + error;
            // Drops the commands read so far, so a script with an error never comes back half
            // filled.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

ScriptOutcome RunScript(const std::vector<ScriptCommand>& commands, ScriptHost& host,
                        const std::string& sourceName) {
    using Kind = ScriptCommand::Kind;
    for (const ScriptCommand& command : commands) {
        const std::string where = Where(sourceName, command.line);
        switch (command.kind) {
        case Kind::Wait:
            host.RunFrames(FramesFor(command.seconds, host));
            break;
        case Kind::Frames:
            host.RunFrames(command.frames);
            break;
        case Kind::Tap: {
            glm::vec2 point;
            if (!host.FindTapPoint(command.text, point)) {
                return {1, where + "tap: nothing named '" + command.text + "' is shown", false};
            }
            // Press and release get a frame each, so the host can handle them one after the other,
            // and the second frame lets the tap take effect before the next command looks at the
            // game. Both use the point found before the press, even if the object moves meanwhile.
            host.PointerDown(point);
            host.RunFrames(1);
            host.PointerUp(point);
            host.RunFrames(1);
            break;
        }
        case Kind::Drag:
            Drag(host, command.from, command.to, command.seconds);
            break;
        case Kind::DragHandle: {
            glm::vec2 from;
            std::string error;
            if (!host.FindHandlePoint(command.text, from, error)) {
                return {1, where + "drag-handle: " + error, false};
            }
            // Here the command's to is an offset: a handle found at (270, 500) with (0, -80) is
            // dragged to (270, 420). The handle is not looked up again during the drag.
            Drag(host, from, from + command.to, command.seconds);
            break;
        }
        case Kind::DragObject: {
            glm::vec2 point;
            if (!host.FindTapPoint(command.text, point)) {
                return {1, where + "drag-object: nothing named '" + command.text + "' is shown", false};
            }
            Drag(host, point, point + command.to, command.seconds);
            break;
        }
        case Kind::KeyBack:
            host.BackKey();
            host.RunFrames(1);
            break;
        case Kind::Screenshot: {
            std::string error;
            if (!host.Screenshot(command.text, error)) {
                return {1, where + "screenshot: " + error, false};
            }
            break;
        }
        // Judges the state as it is now, without running a frame; the wait-until commands are the
        // ones that give the game time.
        case Kind::ExpectState:
            if (!StateShown(host, command.text)) {
                return {
                    1, where + "expected state '" + command.text + "', found " + Joined(host.CurrentStates()),
                    false};
            }
            break;
        case Kind::ExpectPanel:
            if (!PanelShown(host, command.text)) {
                return {1,
                        where + "expected panel '" + command.text + "' shown, found " +
                            Joined(PanelNames(host)),
                        false};
            }
            break;
        case Kind::ExpectText: {
            const std::vector<std::string> texts = host.TextsAt(command.text);
            // Several texts can share the path's ending; one that reads exactly as expected is
            // enough.
            if (!Contains(texts, command.expected)) {
                return {1,
                        where + "expected '" + command.text + "' to read '" + command.expected + "', found " +
                            Joined(texts),
                        false};
            }
            break;
        }
        case Kind::WaitUntilState:
        case Kind::WaitUntilPanel:
        case Kind::WaitUntilButton: {
            auto reached = [&] {
                switch (command.kind) {
                case Kind::WaitUntilState:
                    return StateShown(host, command.text);
                case Kind::WaitUntilPanel:
                    return PanelShown(host, command.text);
                // The enclosing cases admit three kinds, so what is left here is WaitUntilButton.
                default:
                    return Contains(host.ReadyButtons(), command.text);
                }
            };
            const int limit = FramesFor(command.seconds, host);
            // Looks before each frame, so a condition that already holds costs no frames. A limit
            // of 2 s at 1/60 s a frame allows up to 120.
            for (int frame = 0; frame < limit && !reached(); ++frame) {
                host.RunFrames(1);
            }
            // The loop can stop at its limit without looking at the outcome of the last frame, so
            // the condition is tested once more. With 0 seconds this is the sole test.
            if (!reached()) {
                const std::string what = command.kind == Kind::WaitUntilState   ? "state '"
                                         : command.kind == Kind::WaitUntilPanel ? "panel '"
                                                                                : "button '";
                const std::string found =
                    Joined(command.kind == Kind::WaitUntilState   ? host.CurrentStates()
                           : command.kind == Kind::WaitUntilPanel ? PanelNames(host)
                                                                  : host.ReadyButtons());
                return {1,
                        where + "expected " + what + command.text + "' within " + Seconds(command.seconds) +
                            " s, found " + found,
                        false};
            }
            break;
        }
        case Kind::Debug: {
            std::string error;
            if (!host.PressDebugButton(command.text, error)) {
                return {1, where + "debug: " + error, false};
            }
            // Gives the game a frame to act on the button before the next command.
            host.RunFrames(1);
            break;
        }
        case Kind::Dump:
            // Flushed so that the dump is written out before later commands run.
            std::cout << host.Dump() << std::flush;
            break;
        case Kind::Quit:
            // Ends the run as a success and skips the remaining commands; the quit flag tells this
            // apart from a script that reached its last line.
            return {0, "", true};
        }
    }
    return {0, "", false};
}

} // namespace app
