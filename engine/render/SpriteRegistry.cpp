/*
 * Keeps sprites and textures by key and takes in asynchronous loads lazily: Load only stores a
 * handle, and the first FindSprite after it finishes copies the result into the sprite map.
 * FindTexture tries the texture map first and then falls back to FindSprite, so a texture hides a
 * sprite with the same key.
 */
#include "engine/render/SpriteRegistry.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/render/BuiltinSprites.h"

namespace engine {

SpriteRegistry::SpriteRegistry() : m_white(BuiltinSprites::White()) {
    m_sprites.emplace(kWhite, m_white);
    m_sprites.emplace(kCircle, BuiltinSprites::Circle());
    m_sprites.emplace(kRounded, BuiltinSprites::Rounded());
}

void SpriteRegistry::AddSprite(std::string key, Sprite sprite) {
    if (!sprite.texture) {
        Log::Error("SpriteRegistry::AddSprite: the sprite '" + key + "' has no texture");
        return;
    }
    // Drops a pending load of this key, which would otherwise replace the added sprite at a later
    // lookup. It must come before the key is moved from.
    m_loading.erase(key);
    m_sprites.insert_or_assign(std::move(key), std::move(sprite));
}

void SpriteRegistry::AddTexture(std::string key, std::shared_ptr<Texture> texture) {
    if (!texture) {
        Log::Error("SpriteRegistry::AddTexture: the texture '" + key + "' is null");
        return;
    }
    m_textures.insert_or_assign(std::move(key), std::move(texture));
}

void SpriteRegistry::Load(AssetDatabase& database, const std::string& key) {
    // Loading a key again hides the sprite already held under it until the new load ends; if that
    // load fails, the old sprite shows again.
    m_loading.insert_or_assign(key, database.LoadAssetAsync<Sprite>(key));
}

void SpriteRegistry::LoadLabel(AssetDatabase& database, std::string_view label) {
    const auto entries = database.Locations(label);
    if (entries.empty()) {
        Log::Warning("SpriteRegistry::LoadLabel: no catalog entry has the label '" + std::string(label) +
                     "'");
    }
    for (const CatalogEntry* entry : entries) {
        Load(database, entry->Key());
    }
}

const Sprite* SpriteRegistry::FindSprite(std::string_view key) const {
    const std::string name(key);
    if (const auto loading = m_loading.find(name); loading != m_loading.end()) {
        const AssetStatus status = loading->second.Status();
        // The load is still running, so its handle stays for the next lookup.
        if (status == AssetStatus::None) {
            return nullptr;
        }
        if (status == AssetStatus::Succeeded) {
            m_sprites.insert_or_assign(name, *loading->second.Result());
        } else {
            // The handle is erased below, so a failure is logged once, not at each lookup.
            Log::Error("SpriteRegistry: the sprite '" + name +
                       "' did not load: " + loading->second.OperationException());
        }
        // The loaded sprite shares the texture, so the handle is not needed to keep it.
        m_loading.erase(loading);
    }
    const auto found = m_sprites.find(name);
    return found != m_sprites.end() ? &found->second : nullptr;
}

const Texture* SpriteRegistry::FindTexture(std::string_view key) const {
    if (const auto found = m_textures.find(std::string(key)); found != m_textures.end()) {
        return found->second.get();
    }
    const Sprite* sprite = FindSprite(key);
    return sprite != nullptr ? sprite->texture.get() : nullptr;
}

} // namespace engine
