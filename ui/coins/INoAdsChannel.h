#pragma once

namespace ui {

/// Whether the game runs on a distribution channel without ads; the publisher layer answers it, so the
/// coin counter can top up players who have no rewarded videos to earn coins with.
class INoAdsChannel {
public:
    virtual ~INoAdsChannel() = default;
    virtual bool IsNoAdsChannel() const = 0;
};

} // namespace ui
