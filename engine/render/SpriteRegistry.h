#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetHandle.h"
#include "engine/render/Sprite.h"

namespace engine {

class AssetDatabase;

/// The sprites and textures UI images and raw images name by key: the built-in ones made in code (so
/// content looks finished without art files), ones the game adds, and PNG sprites loaded from content.
/// The app owns one and hands it to the UI pass builder; it is not copyable.
class SpriteRegistry {
public:
    /// A white square: plain coloured rects.
    static constexpr std::string_view kWhite = "builtin/white";
    /// A white disc with a soft edge: dots, radial timers.
    static constexpr std::string_view kCircle = "builtin/circle";
    /// A white rect with rounded corners: panels and buttons.
    static constexpr std::string_view kRounded = "builtin/rounded";

    /// Holds the built-in sprites from the start.
    SpriteRegistry();
    SpriteRegistry(const SpriteRegistry&) = delete;
    SpriteRegistry& operator=(const SpriteRegistry&) = delete;

    /// Adds or replaces the sprite under a key; a sprite without a texture is refused with a log line.
    void AddSprite(std::string key, Sprite sprite);
    /// Adds or replaces the texture a raw image with this key shows; null is refused with a log line.
    void AddTexture(std::string key, std::shared_ptr<Texture> texture);
    /// Starts loading a content sprite (catalog type "Sprite") by address or id; it draws under that key
    /// once loaded, and stays loaded while the registry lives.
    void Load(AssetDatabase& database, const std::string& key);
    /// Loads every catalog entry of the label, each under its address (else its id).
    void LoadLabel(AssetDatabase& database, std::string_view label);

    /// The sprite under the key; null for an unknown key or one still loading.
    const Sprite* FindSprite(std::string_view key) const;
    /// The texture under the key, else the texture of the sprite under it; null when there is none.
    const Texture* FindTexture(std::string_view key) const;
    /// What an image without a sprite draws with.
    const Sprite& White() const { return m_white; }

private:
    /// Mutable so a lookup can take in a sprite that finished loading.
    mutable std::unordered_map<std::string, Sprite> m_sprites;
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_textures;
    /// Content loads by key; a finished one moves into m_sprites when first looked up.
    mutable std::unordered_map<std::string, AssetHandle<Sprite>> m_loading;
    Sprite m_white;
};

} // namespace engine
