#pragma once

#include "ui/coins/INoAdsChannel.h"

namespace engine {
class DiContainer;
}

namespace publisher {

/// Answers the coin counter's no-ads question from the adapter's channel rules.
class NoAdsChannel final : public ui::INoAdsChannel {
public:
    /// True on "sucai" and "common"; false (logged) while no adapter exists.
    bool IsNoAdsChannel() const override;

    /// Binds ui::INoAdsChannel to one NoAdsChannel in the container.
    static void Bind(engine::DiContainer& container);
};

} // namespace publisher
