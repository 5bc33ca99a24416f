#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// A share request of the mini-game account system.
struct GameSystemShareInfo {
    std::string sharePos;
    std::string shareLoginId;
    std::string imageUrl;
    std::string title;
    std::string imageUrlId;
    std::string shareGiftInfo;

    std::string ToString() const;

    static void Describe(engine::JsonMembers<GameSystemShareInfo>& m) {
        m.Field("sharePos", &GameSystemShareInfo::sharePos)
            .Field("shareLoginId", &GameSystemShareInfo::shareLoginId)
            .Field("imageUrl", &GameSystemShareInfo::imageUrl)
            .Field("title", &GameSystemShareInfo::title)
            .Field("imageUrlId", &GameSystemShareInfo::imageUrlId)
            .Field("shareGiftInfo", &GameSystemShareInfo::shareGiftInfo);
    }
};

} // namespace zx
