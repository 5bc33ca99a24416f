#pragma once

#include "engine/json/JsonMembers.h"
#include "publisher/sdk/records/GameClubStyle.h"
#include "publisher/sdk/records/RecordText.h"

#include <string>

namespace zx {

/// A game-club or feedback button of the mini-game platform: its style.
struct GameClubBase {
    GameClubStyle style;

    std::string ToString() const { return RecordText(*this); }

    static void Describe(engine::JsonMembers<GameClubBase>& m) { m.Field("style", &GameClubBase::style); }
};

/// A button that shows a text.
struct GameClubText : GameClubBase {
    std::string type = "text";
    std::string text;

    std::string ToString() const { return RecordText(*this); }

    static void Describe(engine::JsonMembers<GameClubText>& m) {
        m.Base<GameClubBase>().Field("type", &GameClubText::type).Field("text", &GameClubText::text);
    }
};

/// A button that shows a picture.
struct GameClubImage : GameClubBase {
    std::string type = "image";
    std::string image = "images/green.png";
    std::string icon = "green";

    std::string ToString() const { return RecordText(*this); }

    static void Describe(engine::JsonMembers<GameClubImage>& m) {
        m.Base<GameClubBase>()
            .Field("type", &GameClubImage::type)
            .Field("image", &GameClubImage::image)
            .Field("icon", &GameClubImage::icon);
    }
};

} // namespace zx
