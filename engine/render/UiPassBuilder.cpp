/*
 * Turns the UI draw list into one UiPass per non-empty batch, with positions mapped from UI screen
 * pixels to the target's pixels. AppendUi gathers the screen sizes and cameras and builds the
 * list; Append then picks each batch's area and sends its items to the image, raw image or text
 * step. Text layouts are cached between calls, and passes hold plain pointers to them and to
 * textures, so a frame must be drawn before its layouts are dropped. A missing sprite, texture or
 * camera is logged once and replaced by a fallback.
 */
#include "engine/render/UiPassBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/FontTextMeasurer.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

UiFillMethod FillOf(const UiDrawItem& item) {
    // The fill method counts only for filled images; other types are drawn whole, whatever method
    // the item carries.
    if (item.imageType != ImageType::Filled) {
        return UiFillMethod::None;
    }
    switch (item.fillMethod) {
    case FillMethod::Horizontal:
        return UiFillMethod::Horizontal;
    case FillMethod::Vertical:
        return UiFillMethod::Vertical;
    case FillMethod::Radial90:
        return UiFillMethod::Radial90;
    case FillMethod::Radial180:
        return UiFillMethod::Radial180;
    case FillMethod::Radial360:
        return UiFillMethod::Radial360;
    }
    return UiFillMethod::None;
}

/// Maps UI screen pixels onto a pixel rect of the target.
struct PixelMap {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};

    // With origin (100, 0) and scale 0.5, the point (40, 20) lands on (120, 10).
    glm::vec2 Apply(glm::vec2 point) const { return origin + point * scale; }
    Rect Apply(const Rect& rect) const {
        const glm::vec2 min = Apply(rect.Min());
        return {min.x, min.y, rect.width * scale.x, rect.height * scale.y};
    }
};

// The smallest upright rect around the four corners, in whatever order they come.
Rect CornerBounds(const std::array<glm::vec2, 4>& corners) {
    glm::vec2 min = corners[0];
    glm::vec2 max = corners[0];
    for (const glm::vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// The rect a drawn item covers before its turn, and the turn (radians, counter-clockwise) about its
/// centre, from its corners mapped onto the target; an unturned item keeps its bounds.
struct OrientedRect {
    Rect rect;
    float rotation = 0.0f;
};

// Corner 0 to 3 runs along the width, 0 to 1 along the height, and 0 and 2 are opposite. Mapped
// corners (10,10), (0,10), (0,30), (10,30) give across = (0, 20), so a quarter turn, size 20x10,
// centre (5, 20) and the rect (-5, 15, 20, 10).
OrientedRect OrientedBounds(const std::array<glm::vec2, 4>& corners, const PixelMap& map) {
    std::array<glm::vec2, 4> mapped{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Corners are mapped before anything is measured, because a scale that differs between x
        // and y changes the angle too.
        mapped[i] = map.Apply(corners[i]);
    }
    const glm::vec2 across = mapped[3] - mapped[0];
    const float rotation = std::atan2(across.y, across.x);
    // Tiny angles from rounding count as no turn, which keeps rotation at exactly 0 so
    // AppendUiQuad skips its rotation step.
    if (std::abs(rotation) < 1e-4f) {
        return {CornerBounds(mapped), 0.0f};
    }
    const glm::vec2 centre = (mapped[0] + mapped[2]) * 0.5f;
    const glm::vec2 size(glm::length(across), glm::length(mapped[1] - mapped[0]));
    return {Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y), rotation};
}

// Returns the index of the item's clip rect in the pass, or -1 for no clip. Only the last rect is
// compared, so a run of items with one clip shares an entry, while clips A, B, A make three.
int AddClip(const std::optional<Rect>& clip, const PixelMap& map, UiPass& pass) {
    if (!clip) {
        return -1;
    }
    const Rect rect = map.Apply(*clip);
    if (pass.clipRects.empty() || !(pass.clipRects.back() == rect)) {
        pass.clipRects.push_back(rect);
    }
    return static_cast<int>(pass.clipRects.size()) - 1;
}

TextAlignment HorizontalOf(TextAnchor anchor) {
    const float fraction = AnchorFraction(anchor, 0);
    return fraction < 0.25f   ? TextAlignment::Left
           : fraction < 0.75f ? TextAlignment::Center
                              : TextAlignment::Right;
}

TextVerticalAlignment VerticalOf(TextAnchor anchor) {
    const float fraction = AnchorFraction(anchor, 1);
    // The vertical fraction counts from the top: below 0.25 is Top.
    return fraction < 0.25f   ? TextVerticalAlignment::Top
           : fraction < 0.75f ? TextVerticalAlignment::Middle
                              : TextVerticalAlignment::Bottom;
}

void AppendBytes(std::string& key, const void* value, std::size_t size) {
    key.append(static_cast<const char*>(value), size);
}

/// Everything a layout depends on, as one string.
std::string LayoutKey(const UiDrawItem& item, const TextSettings& settings) {
    std::string key;
    // Any new setting that affects the layout must be added here or to the flags, or text would
    // keep a stale layout.
    const float numbers[] = {settings.fontSize, settings.boxSize.x, settings.boxSize.y, settings.color.r,
                             settings.color.g,  settings.color.b,   settings.color.a};
    AppendBytes(key, numbers, sizeof(numbers));
    const int flags[] = {static_cast<int>(settings.alignment), static_cast<int>(settings.verticalAlignment),
                         settings.wordWrap ? 1 : 0, settings.richText ? 1 : 0};
    AppendBytes(key, flags, sizeof(flags));
    key += item.text;
    return key;
}

} // namespace

void UiPassBuilder::AppendUi(RenderFrame& frame, FontLibrary& fonts, const SpriteRegistry& sprites) {
    UiPassTargets targets;
    if (UiSystem* ui = UiSystem::Current()) {
        // Installed before the draw list is built, so the UI measures text with the same fonts
        // that draw it; a FontTextMeasurer already in place is kept.
        if (dynamic_cast<const FontTextMeasurer*>(&ui->GetTextMeasurer()) == nullptr) {
            ui->SetTextMeasurer(std::make_shared<FontTextMeasurer>(fonts));
        }
        targets.uiScreen = ui->ScreenSize();
    }
    // Without a render system the target is taken to be as large as the UI screen, which makes the
    // scale 1 for sizes of at least 1.
    targets.screen = targets.uiScreen;
    if (Engine* engine = Engine::Current()) {
        if (const auto* renderSystem = engine->FindSystem<RenderSystem>()) {
            targets.screen = glm::vec2(renderSystem->ScreenSize());
            for (const Camera* camera : renderSystem->Cameras()) {
                targets.cameras.emplace_back(camera, camera->Id());
            }
        }
    }
    Append(UiDrawList::Build(), targets, frame, fonts, sprites);
}

void UiPassBuilder::Append(const UiDrawList& list, const UiPassTargets& targets, RenderFrame& frame,
                           FontLibrary& fonts, const SpriteRegistry& sprites) {
    // The previous frame has been drawn, so layouts it alone used can go.
    ++m_call;
    m_layoutsBuilt = 0;
    if (m_layoutFonts != &fonts) {
        m_layouts.clear();
        m_layoutFonts = &fonts;
    }
    // A layout last used in call 7 survives call 8 (7 + 1 < 8 is false) and is erased at the start
    // of call 9 unless call 8 used it.
    std::erase_if(m_layouts, [this](const auto& entry) { return entry.second.usedIn + 1 < m_call; });

    // Raised to at least 1 because the map below divides by it.
    const glm::vec2 uiScreen = glm::max(targets.uiScreen, glm::vec2(1.0f));
    for (const UiDrawBatch& batch : list.batches) {
        if (batch.items.empty()) {
            continue;
        }
        UiPass pass;
        Rect area(0.0f, 0.0f, targets.screen.x, targets.screen.y);
        if (batch.renderMode == RenderMode::ScreenSpaceCamera && batch.camera != nullptr) {
            // The batch's camera pointer is only compared, never followed; the id stored beside it
            // then finds the view in this frame.
            const auto known = std::find_if(targets.cameras.begin(), targets.cameras.end(),
                                            [&](const auto& camera) { return camera.first == batch.camera; });
            const auto view =
                known == targets.cameras.end()
                    ? frame.cameras.end()
                    : std::find_if(frame.cameras.begin(), frame.cameras.end(),
                                   [&](const CameraView& camera) { return camera.id == known->second; });
            if (view != frame.cameras.end()) {
                pass.cameraId = view->id;
                area = view->PixelRect(targets.screen);
            } else {
                // The pass keeps its default camera id and the full screen area, so the canvas is
                // still drawn.
                ReportMissing("camera of canvas", std::to_string(batch.canvasId));
            }
        }
        // A 960x540 view at (960, 0) with a 1920x1080 UI screen gives scale 0.5, so the UI point
        // (100, 200) lands on (1010, 100).
        const PixelMap map{area.Min(), area.Size() / uiScreen};
        for (const UiDrawItem& item : batch.items) {
            // An empty mesh means nothing to draw. Without this skip the quad would end up with no
            // triangles of its own, and AppendUiQuad would draw its rect instead.
            if (item.mesh && item.mesh->empty()) {
                continue;
            }
            const Rect rect = map.Apply(CornerBounds(item.corners));
            const int clip = AddClip(item.clip, map, pass);
            switch (item.kind) {
            case UiDrawKind::Image: {
                const OrientedRect oriented = OrientedBounds(item.corners, map);
                AppendImage(item, oriented.rect, oriented.rotation, map.scale.y, clip, sprites, pass);
                break;
            }
            case UiDrawKind::RawImage:
                AppendRawImage(item, rect, clip, sprites, pass);
                break;
            case UiDrawKind::Text:
                AppendText(item, rect, item.pixelScale * map.scale.y, clip, fonts, pass);
                break;
            }
            // Both image kinds append exactly one quad, so the last item is this one's. Text is
            // excluded because it adds a UiText, or nothing when empty.
            if (item.mesh && item.kind != UiDrawKind::Text) {
                UiQuad& quad = std::get<UiQuad>(pass.items.back());
                // Each vertex is taken by value, so mapping it leaves the item's mesh unchanged.
                for (UiMeshVertex vertex : *item.mesh) {
                    vertex.position = map.Apply(vertex.position);
                    quad.mesh.push_back(vertex);
                }
            }
        }
        frame.ui.push_back(std::move(pass));
    }
}

void UiPassBuilder::AppendImage(const UiDrawItem& item, const Rect& rect, float rotation, float pixelScale,
                                int clip, const SpriteRegistry& sprites, UiPass& pass) {
    // An empty key asks for plain white and is not reported; a key that is unknown or still
    // loading is reported and drawn white.
    const Sprite* sprite = item.spriteKey.empty() ? &sprites.White() : sprites.FindSprite(item.spriteKey);
    if (sprite == nullptr) {
        ReportMissing("sprite", item.spriteKey);
        sprite = &sprites.White();
    }
    UiQuad quad;
    quad.rect = rect;
    quad.color = item.color;
    quad.texture = sprite->texture.get();
    quad.uv = sprite->UvRect();
    quad.fill = FillOf(item);
    quad.fillAmount = item.fillAmount;
    quad.fillOrigin = item.fillOrigin;
    quad.fillClockwise = item.fillClockwise;
    quad.material = item.material;
    if (item.imageType == ImageType::Sliced && sprite->texture) {
        const glm::vec2 texels(static_cast<float>(sprite->texture->Width()),
                               static_cast<float>(sprite->texture->Height()));
        // The border is scaled to target pixels, its uv to a share of the texture: 8 texels of a
        // 32-wide texture with item scale 2 and map scale 0.5 give 8 pixels and 0.25.
        quad.border = sprite->border * item.pixelScale * pixelScale;
        quad.borderUv = sprite->border / glm::vec4(texels, texels);
    }
    quad.rotation = rotation;
    quad.clip = clip;
    pass.items.emplace_back(quad);
}

void UiPassBuilder::AppendRawImage(const UiDrawItem& item, const Rect& rect, int clip,
                                   const SpriteRegistry& sprites, UiPass& pass) {
    // The opaque hook of a raw image is a texture the renderer side handed to the UI.
    const Texture* texture = static_cast<const Texture*>(item.texture);
    // The item's own texture wins over its key; the key is looked up only without one, and white
    // is the last resort.
    if (texture == nullptr && !item.textureKey.empty()) {
        texture = sprites.FindTexture(item.textureKey);
        if (texture == nullptr) {
            ReportMissing("texture", item.textureKey);
        }
    }
    UiQuad quad;
    quad.rect = rect;
    quad.color = item.color;
    quad.texture = texture != nullptr ? texture : sprites.White().texture.get();
    // Turns position and size into min and max: (0.25, 0, 0.5, 1) becomes (0.25, 0, 0.75, 1).
    quad.uv = {item.uvRect.x, item.uvRect.y, item.uvRect.x + item.uvRect.width,
               item.uvRect.y + item.uvRect.height};
    quad.material = item.material;
    quad.clip = clip;
    pass.items.emplace_back(quad);
}

void UiPassBuilder::AppendText(const UiDrawItem& item, const Rect& rect, float textScale, int clip,
                               FontLibrary& fonts, UiPass& pass) {
    if (item.text.empty()) {
        return;
    }
    TextSettings settings;
    // The scale goes into the font size, so text is laid out at its final pixel size: 20 at scale
    // 1.5 is built at 30.
    settings.fontSize = item.fontSize * textScale;
    settings.color = item.textColor;
    settings.alignment = HorizontalOf(item.alignment);
    settings.verticalAlignment = VerticalOf(item.alignment);
    settings.boxSize = rect.Size();
    settings.wordWrap = item.wrap;
    settings.richText = item.richText;
    // A new key inserts an entry with no layout, which the next step builds; a known key reuses
    // its own.
    CachedLayout& cached = m_layouts[LayoutKey(item, settings)];
    if (!cached.layout) {
        cached.layout = std::make_unique<TextLayout>(TextLayout::Build(fonts, item.text, settings));
        ++m_layoutsBuilt;
    }
    // Marked on reuse as well as on build, or a layout still in use would be erased by a later
    // call.
    cached.usedIn = m_call;
    UiText text;
    // The layout is held by unique_ptr, so this pointer stays valid when the map grows.
    text.layout = cached.layout.get();
    // Y points up in the target, so the top edge is y plus height.
    text.topLeft = {rect.x, rect.y + rect.height};
    text.tint = item.textTint;
    text.clip = clip;
    pass.items.emplace_back(text);
}

void UiPassBuilder::ReportMissing(const std::string& what, const std::string& key) {
    // Insert succeeds only the first time a pair is seen, which keeps a lookup that fails every
    // frame from flooding the log.
    if (m_reported.insert(what + "\n" + key).second) {
        Log::Warning("UiPassBuilder: no " + what + " '" + key + "'; drawn " +
                     (what == "camera of canvas" ? "over the screen" : "plain white"));
    }
}

} // namespace engine
