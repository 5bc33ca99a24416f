#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

/// The fonts text is drawn with: faces in fallback order (the first one that has a character draws
/// it), their glyph atlas and the sprite sheet that <sprite index=N> tags index. CPU only, so text is
/// measured the same with or without a GPU.
class FontLibrary {
public:
    static constexpr const char* kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Appends a face to the fallback chain; false, with an error, when it cannot be read.
    bool AddFace(const std::string& path, int index = 0);
    /// The Latin face, then the CJK one; false when either is missing (the other is still added).
    bool AddDefaultFaces();

    int FaceCount() const { return static_cast<int>(m_faces.size()); }
    const FontFace& Face(int index) const { return *m_faces[static_cast<std::size_t>(index)]; }
    /// (face index, glyph) drawing a code point: the first face that has it, else the first face's
    /// missing-glyph box; (-1, 0) without faces.
    std::pair<int, int> Resolve(char32_t codePoint) const;

    GlyphAtlas& Atlas() { return m_atlas; }
    const GlyphAtlas& Atlas() const { return m_atlas; }

    void SetSpriteSheet(std::shared_ptr<const SpriteAtlas> sheet) { m_spriteSheet = std::move(sheet); }
    const SpriteAtlas* SpriteSheet() const { return m_spriteSheet.get(); }

private:
    std::vector<std::unique_ptr<FontFace>> m_faces;
    mutable std::unordered_map<char32_t, std::pair<int, int>> m_resolved;
    GlyphAtlas m_atlas;
    std::shared_ptr<const SpriteAtlas> m_spriteSheet;
};

} // namespace engine
