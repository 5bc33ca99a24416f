#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace testsupport {

/// Lines written by Recorder components, in call order.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    /// The lines joined by spaces; clears the journal so each check sees only what is new.
    std::string Take() {
        std::string joined;
        for (const auto& line : lines) {
            joined += (joined.empty() ? "" : " ") + line;
        }
        lines.clear();
        return joined;
    }
};

/// A behaviour that writes "<label>.<Callback>" for each lifecycle callback and runs an optional
/// action inside it, so tests can create, activate and destroy things mid-frame.
class Recorder : public engine::Behaviour {
public:
    using Action = std::function<void(Recorder&)>;

    Recorder(Journal& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

    Action onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void FixedUpdate() override { Record("FixedUpdate", onFixedUpdate); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* callback, const Action& action) {
        m_journal.Add(m_label + "." + callback);
        if (action) {
            action(*this);
        }
    }

    Journal& m_journal;
    std::string m_label;
};

} // namespace testsupport
