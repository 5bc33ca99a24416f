/*
 * Holds one entry of the promotion list as plain strings and tells the JSON reader which key fills
 * which member. The nested open object has a Describe of its own.
 */
#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// How a promoted item opens.
struct Open {
    std::string param;
    std::string type;
    std::string url;

    static void Describe(engine::JsonMembers<Open>& m) {
        m.Field("param", &Open::param).Field("type", &Open::type).Field("url", &Open::url);
    }
};

/// One promoted game of the cross-promotion list.
struct NativeListItem {
    std::string img;
    std::string package;
    std::string adClick;
    // Address a tile downloads when the item is a picture.
    std::string icon;
    std::string extraParam;
    // Address a tile downloads when the item is a video.
    std::string video;
    std::string title;
    std::string adShow;
    std::string size;
    std::string logo;
    // Sent to the platform side with exposure and click reports.
    std::string id;
    // Compared without regard to case: "Icon" and "ICON" are pictures, while an empty value makes
    // the item a video.
    std::string renderType;
    Open open;
    std::string desc;

    /// "icon" in any letter case marks a picture; anything else a video.
    bool IsImage() const;

    static void Describe(engine::JsonMembers<NativeListItem>& m) {
        // The quoted names are the JSON keys, so a member can be renamed freely but its key must
        // keep matching the list.
        m.Field("img", &NativeListItem::img)
            .Field("package", &NativeListItem::package)
            .Field("adClick", &NativeListItem::adClick)
            .Field("icon", &NativeListItem::icon)
            .Field("extraParam", &NativeListItem::extraParam)
            .Field("video", &NativeListItem::video)
            .Field("title", &NativeListItem::title)
            .Field("adShow", &NativeListItem::adShow)
            .Field("size", &NativeListItem::size)
            .Field("logo", &NativeListItem::logo)
            .Field("id", &NativeListItem::id)
            .Field("renderType", &NativeListItem::renderType)
            .Field("open", &NativeListItem::open)
            .Field("desc", &NativeListItem::desc);
    }
};

} // namespace zx
