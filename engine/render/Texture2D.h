#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

/// An RGBA8 image in CPU memory, row 0 at the bottom (as the GPU samples it), uploaded when drawn.
class Texture2D : public Texture {
public:
    Texture2D() = default;
    /// A texture of the size filled with one colour; sizes below 1 are raised to 1 with an error.
    Texture2D(int width, int height, Color32 fill = Color32(255, 255, 255, 255));

    /// Reads a PNG (or another format the image decoder knows); nothing, with an error naming the
    /// file, when it cannot be read.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path);
    static std::shared_ptr<Texture2D> FromPngMemory(const std::uint8_t* bytes, std::size_t size,
                                                    const std::string& name);
    /// From tightly packed RGBA8 rows, bottom row first; nothing, with an error, when the sizes disagree.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height, std::vector<Color32> pixels);

    /// Writes the image as PNG (top row first, as viewers expect); false with an error on failure.
    bool SavePng(const std::string& path) const;

    Color32 GetPixel(int x, int y) const;
    /// Out-of-range writes are ignored.
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& Pixels() const { return m_pixels; }
    void SetPixels(std::vector<Color32> pixels);
    /// Changes the size, keeping the texels of the part both sizes share (from the bottom-left corner)
    /// and filling the rest with `fill`.
    void Resize(int width, int height, Color32 fill = Color32());
    /// Marks the texels changed after SetPixel calls, so the backend re-uploads.
    void Apply() { Touch(); }

private:
    std::vector<Color32> m_pixels;
};

} // namespace engine
