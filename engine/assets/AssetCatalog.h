#pragma once

#include "engine/assets/CatalogEntry.h"
#include "engine/assets/ContentProblem.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The list of assets of a content directory, read once from its catalog file:
///   {"entries": [{"address": "Configs/Game", "id": "<32 hex>", "type": "Config",
///                 "labels": ["Preload"], "file": "configs/game.json", "resource": "GameConfig"}]}
/// Every entry needs a type, a file and an address or an id; labels and resource are optional.
class AssetCatalog {
public:
    static constexpr std::string_view DefaultFile = "catalog.json";

    AssetCatalog() = default;

    /// Reads and checks the catalog. Every fault is added to problems naming the catalog file and the entry:
    /// duplicate addresses, ids or resource names and malformed ids drop the entry; a refused or missing file
    /// keeps it so that loading it fails with the reason.
    static AssetCatalog Load(const std::filesystem::path& contentDir, std::string catalogFile,
                             std::vector<ContentProblem>& problems);

    const std::filesystem::path& ContentDir() const { return m_contentDir; }
    /// The catalog file relative to the content directory.
    const std::string& CatalogFile() const { return m_catalogFile; }
    const std::vector<CatalogEntry>& Entries() const { return m_entries; }

    /// By id when the key has the form of an asset id, else by address; null when unknown.
    const CatalogEntry* Find(std::string_view key) const;
    /// The entry that is the built-in resource of this name, or null.
    const CatalogEntry* FindResource(std::string_view name) const;
    /// Every entry with the label, in catalog order.
    std::vector<const CatalogEntry*> WithLabel(std::string_view label) const;

private:
    using Index = std::unordered_map<std::string, std::size_t>;

    std::optional<CatalogEntry> ReadEntry(const nlohmann::json& item, std::size_t index,
                                          std::vector<ContentProblem>& problems) const;
    bool Claim(Index& index, const std::string& name, std::string_view what, const CatalogEntry& entry,
               std::vector<ContentProblem>& problems) const;
    ContentProblem Problem(const CatalogEntry& entry, std::string_view member, std::string message) const;
    static const CatalogEntry* Lookup(const std::vector<CatalogEntry>& entries, const Index& index,
                                      std::string_view key);

    std::filesystem::path m_contentDir;
    std::string m_catalogFile;
    std::vector<CatalogEntry> m_entries;
    Index m_byAddress;
    Index m_byId;
    Index m_byResource;
};

} // namespace engine
