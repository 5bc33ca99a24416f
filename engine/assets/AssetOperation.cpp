/*
 * Sets up an operation's state and derives its progress from the parts it waits for.
 */
#include "engine/assets/AssetOperation.h"

#include <algorithm>

namespace engine {

AssetOperation::AssetOperation(std::string key, std::weak_ptr<AssetDatabase> owner)
    : m_key(std::move(key)), m_owner(std::move(owner)) {}

float AssetOperation::PercentComplete() const {
    if (IsDone() || m_waitFor.empty()) {
        return IsDone() ? 1.0f : 0.0f;
    }
    const auto done =
        std::count_if(m_waitFor.begin(), m_waitFor.end(),
                      [](const std::shared_ptr<AssetOperation>& part) { return part->IsDone(); });
    // The extra one is the operation's own work: with two of three parts done this gives 2 / 4 =
    // 0.5.
    return static_cast<float>(done) / static_cast<float>(m_waitFor.size() + 1);
}

} // namespace engine
