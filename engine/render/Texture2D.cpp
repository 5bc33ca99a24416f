/*
 * Builds, edits and stores RGBA8 images whose rows run bottom to top, while PNG data runs top to
 * bottom, so rows are flipped both on decoding and on saving. Both PNG loaders go through
 * FromDecoded, which hands its pixels to FromPixels for the size check. The pixel count stays
 * equal to width times height throughout, which the index sums rely on. SetPixels and Resize raise
 * the revision themselves, but SetPixel leaves that to Apply.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The row copies below count 4 bytes per pixel and reinterpret decoder bytes as Color32.
static_assert(sizeof(Color32) == 4, "Color32 must be tightly packed RGBA8");

// Takes ownership of the decoder's buffer and frees it once the rows are copied.
std::shared_ptr<Texture2D> FromDecoded(unsigned char* data, int width, int height, const std::string& name) {
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Decoders give the top row first; textures keep the bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, decoded row 0 lands in row 2, row 1 stays in place and row 2 lands in row
        // 0.
        std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width)],
                    data + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    stbi_image_free(data);
    auto texture = Texture2D::FromPixels(width, height, std::move(pixels));
    texture->name = name;
    return texture;
}

} // namespace

Texture2D::Texture2D(int width, int height, Color32 fill) {
    if (width < 1 || height < 1) {
        Log::Error("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " raised to at least 1x1");
    }
    // The members take the raised sizes, so a request for 0x5 gives a 1x5 texture with 5 pixels.
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill);
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes the decoder return 4 channels whatever the file holds; channels
    // receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        Log::Error("Texture2D::LoadPng: cannot read '" + path + "': " + stbi_failure_reason());
        return nullptr;
    }
    return FromDecoded(data, width, height, path);
}

std::shared_ptr<Texture2D> Texture2D::FromPngMemory(const std::uint8_t* bytes, std::size_t size,
                                                    const std::string& name) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (data == nullptr) {
        Log::Error("Texture2D::FromPngMemory: cannot decode '" + name + "': " + stbi_failure_reason());
        return nullptr;
    }
    return FromDecoded(data, width, height, name);
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, std::vector<Color32> pixels) {
    // Signs are checked before the casts to size_t, where a negative size would turn into a huge
    // one. A 4x2 texture needs exactly 8 pixels.
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log::Error("Texture2D::FromPixels: " + std::to_string(pixels.size()) + " pixels do not fill " +
                   std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_pixels = std::move(pixels);
    return texture;
}

bool Texture2D::SavePng(const std::string& path) const {
    std::vector<Color32> flipped(m_pixels.size());
    const auto width = static_cast<std::size_t>(m_width);
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(&flipped[static_cast<std::size_t>(y) * width],
                    &m_pixels[static_cast<std::size_t>(m_height - 1 - y) * width], width * 4);
    }
    // A default-constructed texture is 0x0 and has no pixels; it fails here before the writer is
    // called.
    if (m_pixels.empty() ||
        stbi_write_png(path.c_str(), m_width, m_height, 4, flipped.data(), m_width * 4) == 0) {
        Log::Error("Texture2D::SavePng: cannot write '" + path + "'");
        return false;
    }
    return true;
}

// Outside the image this gives a default Color32 rather than the nearest edge texel.
Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return {};
    }
    // Rows lie one after another: in a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                    static_cast<std::size_t>(x)];
}

// Does not raise the revision, so many writes can share one Apply.
void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] =
        color;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // Only the count is compared, and width and height stay as they are.
    if (pixels.size() != m_pixels.size()) {
        Log::Error("Texture2D::SetPixels: " + std::to_string(pixels.size()) + " pixels for '" + name +
                   "' of " + std::to_string(m_pixels.size()));
        return;
    }
    m_pixels = std::move(pixels);
    Touch();
}

void Texture2D::Resize(int width, int height, Color32 fill) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    // Going from 4x4 to 2x6 copies columns 0 to 1 of rows 0 to 3; rows 4 and 5 keep the fill.
    for (int y = 0; y < std::min(height, m_height); ++y) {
        for (int x = 0; x < std::min(width, m_width); ++x) {
            // GetPixel indexes with the old width, so the members may change only after this loop.
            pixels[static_cast<std::size_t>(y * width + x)] = GetPixel(x, y);
        }
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
    Touch();
}

} // namespace engine
