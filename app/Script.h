#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {

/// One line of a script.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Drag,
        DragHandle,
        DragObject,
        KeyBack,
        Screenshot,
        ExpectState,
        ExpectPanel,
        ExpectText,
        WaitUntilState,
        WaitUntilPanel,
        WaitUntilButton,
        Debug,
        Dump,
        Quit
    };
    Kind kind = Kind::Frames;
    int line = 0;
    float seconds = 0.0f;
    int frames = 0;
    /// Tap or drag target, screenshot file, expected state, panel id or address, button name, debug button
    /// label, pose handle name.
    std::string text;
    /// The text expect-text wants to read.
    std::string expected;
    /// Drag from and to, in window pixels from the top-left corner; for drag-object and drag-handle, to is
    /// the offset.
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
};

/// A parsed script, or the first error with its file and line.
struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;
};

/// Reads a script: one command a line, '#' starts a comment, blank lines are skipped.
ScriptParseResult ParseScript(const std::string& text, const std::string& sourceName);

/// What a script drives: the running game, or a test double.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void RunFrames(int frames) = 0;
    /// Seconds one frame lasts, for waits and drags.
    virtual float FrameSeconds() const = 0;
    /// Window pixels (top-left origin) of an object path or a shown button's name; false when not found.
    virtual bool FindTapPoint(const std::string& name, glm::vec2& point) = 0;
    /// Window pixels (top-left origin) where the game camera shows the player's pose handle of this name;
    /// false with the reason when there is no such active handle or it is off screen.
    virtual bool FindHandlePoint(const std::string& name, glm::vec2& point, std::string& error) = 0;
    virtual void PointerDown(glm::vec2 point) = 0;
    virtual void PointerMove(glm::vec2 point) = 0;
    virtual void PointerUp(glm::vec2 point) = 0;
    virtual void BackKey() = 0;
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    /// The current state of each state machine, as "machine: state".
    virtual std::vector<std::string> CurrentStates() const = 0;
    virtual std::vector<std::string> ShownPanels() const = 0;
    /// The address of the panel's template ("UI/MenuPanel"), so scripts may name a panel either way; empty
    /// when unknown.
    virtual std::string PanelAddress(const std::string& panelId) const = 0;
    /// The names of the buttons on shown panels that are active and interactable: those a tap presses now.
    virtual std::vector<std::string> ReadyButtons() const = 0;
    /// What the active texts whose object path ends with this path ("Sublevels/Level/Text") read now, as a
    /// player reads them (without style tags).
    virtual std::vector<std::string> TextsAt(const std::string& path) const = 0;
    /// Presses the debug console's button with the label; false with the reason when there is none.
    virtual bool PressDebugButton(const std::string& label, std::string& error) = 0;
    virtual std::string Dump() const = 0;
};

/// How a script run ended: 0 when every command passed, 1 on a failed expect or step.
struct ScriptOutcome {
    int exitCode = 0;
    std::string message;
    bool quit = false;
};

/// Runs the commands in order against the host, feeding input like a player.
ScriptOutcome RunScript(const std::vector<ScriptCommand>& commands, ScriptHost& host,
                        const std::string& sourceName);

} // namespace app
