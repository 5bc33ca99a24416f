#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageTypes.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiMeshVertex.h"

namespace engine {

/// What kind of graphic a draw item is.
enum class UiDrawKind { Image, RawImage, Text };

/// One graphic to draw, in screen pixels, with everything the renderer needs and no engine pointers
/// except the opaque texture hook of a raw image and the graphic's material.
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    /// Instance id of the graphic's game object.
    std::int64_t objectId = 0;
    /// Corners of the drawn rect on the screen: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> corners{};
    /// Colour with tint and canvas-group alpha applied.
    Color color = Color::White;
    /// Scissor in screen pixels from masks above it; none when unclipped.
    std::optional<Rect> clip;
    /// The graphic's material; null for the default one. It lives while the graphic does.
    const Material* material = nullptr;
    /// Canvas units to screen pixels at the graphic (its world scale), so text is laid out at the size drawn.
    float pixelScale = 1.0f;
    /// The graphic's own triangles on the screen, with tint and group alpha applied, when it makes any
    /// (an image or raw image draws them in place of its rect; none draws nothing).
    std::optional<std::vector<UiMeshVertex>> mesh{};

    // Image.
    std::string spriteKey;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    // Raw image.
    std::string textureKey;
    const void* texture = nullptr;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Text, laid out by the renderer as written: the label's colour is the base of runs without
    // markup colours; the tint (selectable tint and group alpha) multiplies every glyph.
    std::string text;
    float fontSize = 14.0f;
    bool richText = true;
    Color textColor = Color::White;
    Color textTint = Color::White;
    std::string fontKey;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
};

/// The graphics of one sorting canvas, in draw order (later items above).
struct UiDrawBatch {
    std::int64_t canvasId = 0;
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    void* camera = nullptr;
    float planeDistance = 100.0f;
    std::vector<UiDrawItem> items;
};

/// Everything the UI draws this frame: batches in sorting order, lowest first.
struct UiDrawList {
    std::vector<UiDrawBatch> batches;

    /// Rebuilds a dirty layout, then collects every visible graphic of the running engine.
    static UiDrawList Build();
};

} // namespace engine
