#pragma once

#include "engine/json/JsonMembers.h"

#include <string>
#include <vector>

namespace zx {

/// One promoted game of a promotion configuration list.
struct PushListItem {
    std::string gameIntroduce;
    std::string pushAppID;
    std::string extraData;
    std::string openPath;
    std::string icon;
    std::string gameStar;
    std::string plist;
    std::string gameName;
    std::string param;
    std::string pushImage;
    std::string extra;
    std::string id;
    std::string open;
    std::string placement;

    static void Describe(engine::JsonMembers<PushListItem>& m) {
        m.Field("gameIntroduce", &PushListItem::gameIntroduce)
            .Field("pushAppID", &PushListItem::pushAppID)
            .Field("extraData", &PushListItem::extraData)
            .Field("openPath", &PushListItem::openPath)
            .Field("icon", &PushListItem::icon)
            .Field("gameStar", &PushListItem::gameStar)
            .Field("plist", &PushListItem::plist)
            .Field("gameName", &PushListItem::gameName)
            .Field("param", &PushListItem::param)
            .Field("pushImage", &PushListItem::pushImage)
            .Field("extra", &PushListItem::extra)
            .Field("id", &PushListItem::id)
            .Field("open", &PushListItem::open)
            .Field("placement", &PushListItem::placement);
    }
};

/// The game settings part of a promotion configuration.
struct GameConfig {
    std::string pelcor_ad_flag;
    std::string config;
    std::string cash;
    std::string late_config;
    std::string level_config;

    static void Describe(engine::JsonMembers<GameConfig>& m) {
        m.Field("pelcor_ad_flag", &GameConfig::pelcor_ad_flag)
            .Field("config", &GameConfig::config)
            .Field("cash", &GameConfig::cash)
            .Field("late_config", &GameConfig::late_config)
            .Field("level_config", &GameConfig::level_config);
    }
};

/// The promotion configuration: lists of promoted games by spot, and the project's switches.
struct PushConfig {
    GameConfig gameConfig;
    std::vector<PushListItem> splashList;
    std::vector<PushListItem> moregameList;
    std::vector<PushListItem> plaquetimesList;
    std::vector<PushListItem> fungameList;
    std::vector<PushListItem> moregroupList;
    std::vector<PushListItem> hotgameList;
    std::string projectStatus;
    std::string plaqueRate;
    std::vector<PushListItem> bannerList;
    std::vector<PushListItem> plaqueList;
    std::vector<PushListItem> iconList;
    std::vector<PushListItem> topList;
    std::vector<PushListItem> grouppageList;
    std::vector<PushListItem> bottomList;
    std::vector<PushListItem> videoList;
    std::string projectVer;

    static void Describe(engine::JsonMembers<PushConfig>& m) {
        m.Field("gameConfig", &PushConfig::gameConfig)
            .Field("splashList", &PushConfig::splashList)
            .Field("moregameList", &PushConfig::moregameList)
            .Field("plaquetimesList", &PushConfig::plaquetimesList)
            .Field("fungameList", &PushConfig::fungameList)
            .Field("moregroupList", &PushConfig::moregroupList)
            .Field("hotgameList", &PushConfig::hotgameList)
            .Field("projectStatus", &PushConfig::projectStatus)
            .Field("plaqueRate", &PushConfig::plaqueRate)
            .Field("bannerList", &PushConfig::bannerList)
            .Field("plaqueList", &PushConfig::plaqueList)
            .Field("iconList", &PushConfig::iconList)
            .Field("topList", &PushConfig::topList)
            .Field("grouppageList", &PushConfig::grouppageList)
            .Field("bottomList", &PushConfig::bottomList)
            .Field("videoList", &PushConfig::videoList)
            .Field("projectVer", &PushConfig::projectVer);
    }
};

} // namespace zx
