/*
 * Plays player scripts against one started game and records what happens on the way. The
 * constructor hooks the log before it starts the game, so events and errors of the start itself
 * are kept. A script then drives the session through the host interface, and its frames pass
 * through RunFrames, which compares panels and states after every single frame. The saved profile
 * is read apart from a session, straight from the store in the data folder.
 */
#include "tests/playthrough/PlaySession.h"

#include "engine/log/Log.h"
#include "engine/store/DeviceStore.h"

#include <algorithm>
#include <regex>

namespace playthrough {
namespace {

/// The line the analytics service of this build logs for every event.
constexpr std::string_view kEventPrefix = "Analytics event: ";
/// The animator of the game's state machine, as the script names it.
constexpr std::string_view kGameMachine = "GameManager: ";
/// Where the player's profile is saved: its type's full name.
constexpr const char* kProfileKey = "Modules.Core.Modules.Scripts.Model.User.User";

/// Drops the session clock from an event, so events compare across runs of different lengths.
std::string WithoutSessionTime(std::string event) {
    // The separator after the entry goes with it, so ("secs_in_game": "12", "coins": "0") becomes
    // ("coins": "0"). The pattern is static and so compiled once.
    static const std::regex sessionTime(R"("secs_in_game": "[0-9]+"(, )?)");
    return std::regex_replace(event, sessionTime, "");
}

} // namespace

PlaySession::PlaySession(app::Options options) : m_runner(std::move(options)) {
    m_logListener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        // The prefix is tested before the level, so an event line never lands among the errors,
        // whatever its level.
        if (entry.message.rfind(kEventPrefix, 0) == 0) {
            m_events.push_back(WithoutSessionTime(entry.message.substr(kEventPrefix.size())));
        } else if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception) {
            m_errors.push_back(entry.message);
        }
    });
    // Play refuses to run while m_startError has text, so a failed start without a reason must
    // still leave some.
    if (!m_runner.Start(m_startError) && m_startError.empty()) {
        m_startError = "the game did not start";
    }
}

PlaySession::~PlaySession() {
    // The listener holds this and fills the vectors, which are destroyed before m_runner. It has
    // to go first, or a line logged while the game shuts down would write into dead members.
    engine::Log::RemoveListener(m_logListener);
}

app::ScriptOutcome PlaySession::Play(const std::string& scriptName) {
    if (!m_startError.empty()) {
        return {1, "not started: " + m_startError, false};
    }
    std::string error;
    const std::vector<app::ScriptCommand> commands = LoadScript(scriptName, error);
    if (!error.empty()) {
        return {1, error, false};
    }
    return app::RunScript(commands, *this, scriptName);
}

app::ScriptOutcome PlaySession::PlayAll(const std::vector<std::string>& scriptNames) {
    for (const std::string& name : scriptNames) {
        app::ScriptOutcome outcome = Play(name);
        // A script that quits the game ends the run even with exit code 0, and its outcome is
        // returned. An empty list gives the default outcome.
        if (outcome.exitCode != 0 || outcome.quit) {
            return outcome;
        }
    }
    return {};
}

std::vector<std::string> PlaySession::Events(const std::string& name) const {
    std::vector<std::string> events;
    // The " (" makes the match exact: "game_start" does not pick up "game_start_level (...)".
    std::copy_if(m_events.begin(), m_events.end(), std::back_inserter(events),
                 [&](const std::string& event) { return event.rfind(name + " (", 0) == 0; });
    return events;
}

void PlaySession::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Passing the whole count on would show only the last frame's panels and states, and one
        // that came and went in between would be missed.
        m_runner.RunFrames(1);
        NoteFrame();
    }
}

void PlaySession::NoteFrame() {
    const std::vector<std::string> panels = m_runner.ShownPanels();
    for (const std::string& id : panels) {
        // A panel counts as shown when the previous frame lacked its id, so one that hides and
        // returns is listed twice, while one that stays up is listed once.
        if (std::find(m_lastPanels.begin(), m_lastPanels.end(), id) == m_lastPanels.end()) {
            const std::string address = m_runner.PanelAddress(id);
            m_panelsShown.push_back(address.empty() ? id : address);
        }
    }
    m_lastPanels = panels;
    for (const std::string& state : m_runner.CurrentStates()) {
        if (state.rfind(kGameMachine, 0) == 0) {
            const std::string name = state.substr(kGameMachine.size());
            // m_lastState outlives frames that report no game state, so leaving a state and seeing
            // the same one next adds nothing.
            if (name != m_lastState) {
                m_statesEntered.push_back(name);
                m_lastState = name;
            }
        }
    }
}

SavedProgress ReadSavedProgress(const std::filesystem::path& dataDir) {
    SavedProgress progress;
    const auto store = engine::DeviceStore::Open(dataDir);
    const std::string text = store->GetString(kProfileKey);
    if (text.empty()) {
        return progress;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object, so the
    // numbers below keep their -1.
    progress.profile = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json& p = progress.profile;
    if (!p.is_object()) {
        return progress;
    }
    // A missing key also yields -1, which keeps "not saved" apart from a real 0.
    progress.levelIndex = p.value("/CurrentLevelIndex/Value"_json_pointer, -1);
    progress.levelNumber = p.value("CurrentLevelNumber", -1);
    progress.subLevel = p.value("/CurrentSubLevel/Value"_json_pointer, -1);
    progress.attempts = p.value("AttemptsCount", -1);
    for (const nlohmann::json& item : p.value("Items", nlohmann::json::array())) {
        if (item.value("Id", "") == "Coins") {
            progress.coins = item.value("Value", -1.0);
        }
    }
    return progress;
}

} // namespace playthrough
