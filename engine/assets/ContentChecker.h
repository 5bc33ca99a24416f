#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ContentProblem.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

/// Checks a content directory the way CI does: the catalog, that every JSON file under the directory parses,
/// that every asset reference ({"$asset": "address-or-id"}) in them resolves through the catalog, and that
/// every config asset names a registered config type. Each problem names the file and the JSON path.
/// A folder below with a catalog of its own is a content directory of its own (one the executable can be
/// pointed at): it is checked the same way against its own catalog.
class ContentChecker {
public:
    explicit ContentChecker(std::filesystem::path contentDir,
                            std::string catalogFile = std::string(AssetCatalog::DefaultFile));

    std::vector<ContentProblem> Check() const;
    /// The folders below the directory that hold a catalog of their own, nearest first.
    std::vector<std::filesystem::path> NestedRoots() const;

private:
    /// The JSON files of this directory (relative) and the nested content directories, not entering those.
    void List(std::vector<std::string>& files, std::vector<std::filesystem::path>& nested,
              std::error_code& code) const;
    void CheckFile(const AssetCatalog& catalog, const std::string& file,
                   std::vector<ContentProblem>& problems) const;
    static void Walk(const AssetCatalog& catalog, const nlohmann::json& value, const std::string& pointer,
                     const std::string& file, std::vector<ContentProblem>& problems);
    void CheckConfigType(const CatalogEntry& entry, std::vector<ContentProblem>& problems) const;

    std::filesystem::path m_contentDir;
    std::string m_catalogFile;
};

} // namespace engine
