/*
 * Renders a reward entry as text, writing "null" for a missing config or image and, for a valid
 * image, its type name rather than its content.
 */
#include "framework/rewards/RewardResourcesData.h"

namespace framework {
namespace {

std::string ImageText(const engine::AssetObject& image) {
    return image.IsValid() ? image.type->Name() : "null";
}

} // namespace

std::string RewardResourcesData::ToString() const {
    return "[RewardResourcesData rewardConfig=" +
           (m_rewardConfig != nullptr ? m_rewardConfig->ToString() : "null") +
           " rewardIconSprite=" + ImageText(m_rewardIconSprite) +
           " rewardSmallIconSprite=" + ImageText(m_rewardSmallIconSprite) + "]";
}

} // namespace framework
