#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class FontLibrary;
class SpriteRegistry;

/// Where the UI's canvases land: the screen they are laid out on, the drawable screen (UI pixels are
/// scaled onto it), and which camera id each camera canvas's opaque camera pointer stands for.
struct UiPassTargets {
    glm::vec2 uiScreen{1080.0f, 1920.0f};
    glm::vec2 screen{1080.0f, 1920.0f};
    std::vector<std::pair<const void*, int>> cameras;
};

/// Turns the UI draw list into the frame's UI passes, one per sorting canvas in sorting order: images
/// become quads with their sprites (white without one) and fills, texts become layouts with the real
/// fonts, masks become clip rects. Overlay canvases draw over the whole screen after every camera; camera
/// canvases draw over their camera's image. Text layouts are kept from frame to frame while the same text
/// is drawn at the same size and box, so a steady HUD lays nothing out again.
class UiPassBuilder {
public:
    UiPassBuilder() = default;
    UiPassBuilder(const UiPassBuilder&) = delete;
    UiPassBuilder& operator=(const UiPassBuilder&) = delete;

    /// The app's call each frame, after RenderSystem::BuildFrame and before RenderBackend::Render: lays out
    /// and collects the running engine's UI (measuring text with these fonts from now on) and appends its
    /// passes. The layouts the passes point at live until the next call.
    void AppendUi(RenderFrame& frame, FontLibrary& fonts, const SpriteRegistry& sprites);
    /// Appends the passes of a given draw list.
    void Append(const UiDrawList& list, const UiPassTargets& targets, RenderFrame& frame, FontLibrary& fonts,
                const SpriteRegistry& sprites);

    /// Text layouts kept for the frame just built.
    std::size_t CachedLayoutCount() const { return m_layouts.size(); }
    /// Text layouts the last call had to build (the others came from the cache).
    std::size_t LayoutsBuilt() const { return m_layoutsBuilt; }

private:
    struct CachedLayout {
        std::unique_ptr<TextLayout> layout;
        std::uint64_t usedIn = 0;
    };

    /// pixelScale maps UI screen pixels to target pixels (sprite borders keep their size in canvas units);
    /// rotation turns the rect about its centre (radians, counter-clockwise).
    void AppendImage(const UiDrawItem& item, const Rect& rect, float rotation, float pixelScale, int clip,
                     const SpriteRegistry& sprites, UiPass& pass);
    void AppendRawImage(const UiDrawItem& item, const Rect& rect, int clip, const SpriteRegistry& sprites,
                        UiPass& pass);
    void AppendText(const UiDrawItem& item, const Rect& rect, float textScale, int clip, FontLibrary& fonts,
                    UiPass& pass);
    /// Logs a missing key once, so a steady frame does not flood the log.
    void ReportMissing(const std::string& what, const std::string& key);

    std::unordered_map<std::string, CachedLayout> m_layouts;
    const FontLibrary* m_layoutFonts = nullptr;
    std::uint64_t m_call = 0;
    std::size_t m_layoutsBuilt = 0;
    std::unordered_set<std::string> m_reported;
};

} // namespace engine
