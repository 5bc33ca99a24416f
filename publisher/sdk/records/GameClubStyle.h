#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// Where and how a mini-game platform button is drawn.
struct GameClubStyle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string backgroundColor;
    std::string borderColor;
    int borderWidth = 0;
    int borderRadius = 0;
    std::string color;
    std::string textAlign = "center";
    int fontSize = 16;
    int lineHeight = 40;

    static void Describe(engine::JsonMembers<GameClubStyle>& m) {
        m.Field("left", &GameClubStyle::left)
            .Field("top", &GameClubStyle::top)
            .Field("width", &GameClubStyle::width)
            .Field("height", &GameClubStyle::height)
            .Field("backgroundColor", &GameClubStyle::backgroundColor)
            .Field("borderColor", &GameClubStyle::borderColor)
            .Field("borderWidth", &GameClubStyle::borderWidth)
            .Field("borderRadius", &GameClubStyle::borderRadius)
            .Field("color", &GameClubStyle::color)
            .Field("textAlign", &GameClubStyle::textAlign)
            .Field("fontSize", &GameClubStyle::fontSize)
            .Field("lineHeight", &GameClubStyle::lineHeight);
    }
};

} // namespace zx
