#pragma once

#include "engine/core/Event.h"
#include "engine/debug/DebugOptionContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The in-game debug console's model: option containers grouped by category, with pins.
/// It can edit coins and progress, so it exists only when a setting enables it; while
/// disabled, everything added is ignored and nothing is listed.
class DebugConsole {
public:
    explicit DebugConsole(bool enabled = false) : m_enabled(enabled) {}
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    bool Enabled() const { return m_enabled; }

    /// Lists the container's options while its owner keeps it; ignored when disabled.
    void AddContainer(const std::shared_ptr<DebugOptionContainer>& container);
    void RemoveContainer(const DebugOptionContainer& container);

    /// Categories of the listed options, in the order they first appear.
    std::vector<std::string> Categories() const;
    /// The options of one category, in the order added.
    std::vector<DebugOption*> OptionsIn(const std::string& category) const;
    /// Every option: the pinned ones first in pinning order, then the rest by category.
    std::vector<DebugOption*> ListedOptions() const;

    /// Only options of listed containers can be pinned; others are logged and ignored.
    void Pin(DebugOption& option);
    void Unpin(DebugOption& option) { option.m_pinOrder = 0; }

    /// Raised when containers are added or removed, so views rebuild.
    Event<> OptionsChanged;

private:
    /// Options of live containers in adding order; containers whose owner let go drop out.
    std::vector<DebugOption*> LiveOptions() const;

    bool m_enabled;
    std::vector<std::weak_ptr<DebugOptionContainer>> m_containers;
    std::uint64_t m_pinCount = 0;
};

} // namespace engine
