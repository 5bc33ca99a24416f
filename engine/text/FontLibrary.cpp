/*
 * Finds the face and glyph for a code point by asking the faces in the order they were added, and
 * remembers each answer, fallbacks included.
 */
#include "engine/text/FontLibrary.h"

namespace engine {

bool FontLibrary::AddFace(const std::string& path, int index) {
    std::unique_ptr<FontFace> face = FontFace::Load(path, index);
    if (!face) {
        return false;
    }
    m_faces.push_back(std::move(face));
    // The new face may have characters that so far resolved to the missing glyph, so remembered
    // answers are dropped.
    m_resolved.clear();
    return true;
}

bool FontLibrary::AddDefaultFaces() {
    const bool latin = AddFace(kLatinFontPath);
    // Loaded before the results are combined, so a Latin failure cannot skip it.
    const bool cjk = AddFace(kCjkFontPath);
    return latin && cjk;
}

std::pair<int, int> FontLibrary::Resolve(char32_t codePoint) const {
    if (m_faces.empty()) {
        return {-1, 0};
    }
    if (const auto it = m_resolved.find(codePoint); it != m_resolved.end()) {
        return it->second;
    }
    std::pair<int, int> found{0, 0};
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (const int glyph = m_faces[i]->GlyphIndex(codePoint); glyph != 0) {
            found = {static_cast<int>(i), glyph};
            break;
        }
    }
    m_resolved.emplace(codePoint, found);
    return found;
}

} // namespace engine
