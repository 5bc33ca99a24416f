/*
 * Collects options from containers it does not own and hands them out by category, pinned ones in
 * front. Every query starts afresh from LiveOptions, so a container released by its owner is gone
 * from the next result, though OptionsChanged is not raised for that. The returned pointers belong
 * to the containers and last only as long as those do.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void DebugConsole::AddContainer(const std::shared_ptr<DebugOptionContainer>& container) {
    if (!m_enabled || !container) {
        return;
    }
    m_containers.push_back(container);
    OptionsChanged();
}

void DebugConsole::RemoveContainer(const DebugOptionContainer& container) {
    const auto removed = std::erase_if(m_containers, [&](const std::weak_ptr<DebugOptionContainer>& held) {
        const auto live = held.lock();
        // Expired entries are swept out as well, so the event can be raised even if the given
        // container was not listed.
        return !live || live.get() == &container;
    });
    if (removed > 0) {
        OptionsChanged();
    }
}

std::vector<std::string> DebugConsole::Categories() const {
    std::vector<std::string> categories;
    for (const DebugOption* option : LiveOptions()) {
        // The search keeps first-appearance order: "Coins", "Level", "Coins" gives "Coins",
        // "Level".
        if (std::find(categories.begin(), categories.end(), option->Category()) == categories.end()) {
            categories.push_back(option->Category());
        }
    }
    return categories;
}

std::vector<DebugOption*> DebugConsole::OptionsIn(const std::string& category) const {
    std::vector<DebugOption*> options = LiveOptions();
    std::erase_if(options, [&](const DebugOption* option) { return option->Category() != category; });
    return options;
}

std::vector<DebugOption*> DebugConsole::ListedOptions() const {
    std::vector<DebugOption*> pinned = LiveOptions();
    std::erase_if(pinned, [](const DebugOption* option) { return !option->IsPinned(); });
    std::sort(pinned.begin(), pinned.end(),
              [](const DebugOption* a, const DebugOption* b) { return a->m_pinOrder < b->m_pinOrder; });
    std::vector<DebugOption*> listed = std::move(pinned);
    for (const std::string& category : Categories()) {
        for (DebugOption* option : OptionsIn(category)) {
            // Pinned options are already at the front and would otherwise be listed twice.
            if (!option->IsPinned()) {
                listed.push_back(option);
            }
        }
    }
    return listed;
}

void DebugConsole::Pin(DebugOption& option) {
    const std::vector<DebugOption*> options = LiveOptions();
    if (std::find(options.begin(), options.end(), &option) == options.end()) {
        Log::Warning("DebugConsole::Pin: \"" + option.Name() + "\" is not in the console");
        return;
    }
    if (!option.IsPinned()) {
        // Counting before storing makes the first pin 1, as 0 means unpinned. Pinning again keeps
        // the place, but after pins 1 and 2, unpinning the first and pinning it again gives it 3,
        // behind the second.
        option.m_pinOrder = ++m_pinCount;
    }
}

std::vector<DebugOption*> DebugConsole::LiveOptions() const {
    std::vector<DebugOption*> options;
    for (const auto& held : m_containers) {
        if (const auto container = held.lock()) {
            for (const auto& option : container->Options()) {
                options.push_back(option.get());
            }
        }
    }
    return options;
}

} // namespace engine
