#pragma once

#include "framework/remote/RemoteConfig.h"
#include "game/combat/items/AlbumItemsConfig.h"

namespace shop {

/// Picks the album entry the shop offers next. Every call chooses anew; a screen that shows a pending
/// entry keeps what it was given until it refreshes.
class NextAlbumItemConfig : public framework::RemoteConfig {
public:
    /// The next entry, or none when the album has nothing left to offer.
    virtual const game::AlbumItemConfig* GetNextAlbumItem(const game::AlbumItemsConfig& album) = 0;
    /// Told that the entry was opened; nothing by default.
    virtual void ApplyAlbumItem(const game::AlbumItemConfig&) {}
};

} // namespace shop
