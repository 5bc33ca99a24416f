#pragma once

#include "app/GameRunner.h"
#include "tests/playthrough/PlayerRun.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace playthrough {

/// One start of the game over a data folder, driven by player scripts. Besides passing every script
/// command on, it notes what a player would have seen: each panel as it comes up, each state the game
/// machine enters, every analytics event, and every error the log shows.
class PlaySession : public app::ScriptHost {
public:
    explicit PlaySession(app::Options options);
    ~PlaySession() override;
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    /// Empty when the game started, else why not.
    const std::string& StartError() const { return m_startError; }
    /// Runs the script of this name from the script folder; the outcome (exit code 0 when it passed).
    app::ScriptOutcome Play(const std::string& scriptName);
    /// Plays the scripts in order until one fails.
    app::ScriptOutcome PlayAll(const std::vector<std::string>& scriptNames);

    /// The panels by template address, each time one comes up, in order.
    const std::vector<std::string>& PanelsShown() const { return m_panelsShown; }
    /// The game machine's states, each time one is entered, in order.
    const std::vector<std::string>& StatesEntered() const { return m_statesEntered; }
    /// Analytics events as "name (params)", without "secs_in_game" (it follows the run's length).
    const std::vector<std::string>& Events() const { return m_events; }
    /// The events of this name only.
    std::vector<std::string> Events(const std::string& name) const;
    const std::vector<std::string>& Errors() const { return m_errors; }

    void RunFrames(int frames) override;
    float FrameSeconds() const override { return m_runner.FrameSeconds(); }
    bool FindTapPoint(const std::string& name, glm::vec2& point) override {
        return m_runner.FindTapPoint(name, point);
    }
    bool FindHandlePoint(const std::string& name, glm::vec2& point, std::string& error) override {
        return m_runner.FindHandlePoint(name, point, error);
    }
    void PointerDown(glm::vec2 point) override { m_runner.PointerDown(point); }
    void PointerMove(glm::vec2 point) override { m_runner.PointerMove(point); }
    void PointerUp(glm::vec2 point) override { m_runner.PointerUp(point); }
    void BackKey() override { m_runner.BackKey(); }
    bool Screenshot(const std::string& path, std::string& error) override {
        return m_runner.Screenshot(path, error);
    }
    std::vector<std::string> CurrentStates() const override { return m_runner.CurrentStates(); }
    std::vector<std::string> ShownPanels() const override { return m_runner.ShownPanels(); }
    std::string PanelAddress(const std::string& panelId) const override {
        return m_runner.PanelAddress(panelId);
    }
    std::vector<std::string> ReadyButtons() const override { return m_runner.ReadyButtons(); }
    std::vector<std::string> TextsAt(const std::string& path) const override {
        return m_runner.TextsAt(path);
    }
    bool PressDebugButton(const std::string& label, std::string& error) override {
        return m_runner.PressDebugButton(label, error);
    }
    std::string Dump() const override { return m_runner.Dump(); }

private:
    void NoteFrame();

    app::GameRunner m_runner;
    std::string m_startError;
    std::uint64_t m_logListener = 0;
    std::vector<std::string> m_lastPanels;
    std::string m_lastState;
    std::vector<std::string> m_panelsShown;
    std::vector<std::string> m_statesEntered;
    std::vector<std::string> m_events;
    std::vector<std::string> m_errors;
};

/// What the data folder holds of the player's progress, read from prefs.sqlite3 as the game wrote it.
struct SavedProgress {
    int levelIndex = -1;
    int levelNumber = -1;
    int subLevel = -1;
    int attempts = -1;
    double coins = -1.0;
    /// The whole saved profile, for checks beyond the fields above.
    nlohmann::json profile;
};

/// Reads the profile saved in the data folder; the defaults above when there is none.
SavedProgress ReadSavedProgress(const std::filesystem::path& dataDir);

} // namespace playthrough
