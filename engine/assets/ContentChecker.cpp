/*
 * Collects every problem it meets in a content directory instead of stopping at the first. Check
 * loads the catalog, lists the JSON files, walks each parsed document for references, then tests
 * the types of config entries. Folders with their own catalog are left out of that listing and
 * checked by a fresh checker, whose results are merged with prefixed file names. Nothing is kept
 * between calls: the problem list is passed along by reference.
 */
#include "engine/assets/ContentChecker.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetJson.h"
#include "engine/assets/ConfigAssetLoader.h"
#include "engine/assets/ContentPath.h"
#include "engine/json/JsonText.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The file parsed as JSON, or discarded JSON.
nlohmann::json ParseFile(const fs::path& path) {
    // A file that cannot be opened and one that does not parse both give discarded JSON; the
    // parser's reason is dropped, so callers report their own message.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    std::string error;
    std::optional<nlohmann::json> json = stream ? ParseJsonText(text.str(), error) : std::nullopt;
    return json ? std::move(*json) : nlohmann::json(nlohmann::json::value_t::discarded);
}

} // namespace

ContentChecker::ContentChecker(fs::path contentDir, std::string catalogFile)
    : m_contentDir(std::move(contentDir)), m_catalogFile(std::move(catalogFile)) {}

// Problems come out in a fixed order: catalog, files by name, config types, then nested
// directories.
std::vector<ContentProblem> ContentChecker::Check() const {
    std::vector<ContentProblem> problems;
    const AssetCatalog catalog = AssetCatalog::Load(m_contentDir, m_catalogFile, problems);

    std::vector<std::string> files;
    std::vector<fs::path> nested;
    std::error_code code;
    List(files, nested, code);
    // A listing that breaks off is itself a problem, but the files found before the failure are
    // still checked.
    if (code) {
        problems.push_back({"", "", "cannot list " + m_contentDir.string() + ": " + code.message()});
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        CheckFile(catalog, file, problems);
    }
    for (const CatalogEntry& entry : catalog.Entries()) {
        // Entries with a fault are passed over, since a refused one has no path to open.
        if (entry.type == AssetDatabase::ConfigType && entry.fault.empty()) {
            CheckConfigType(entry, problems);
        }
    }
    for (const fs::path& root : nested) {
        // With content directory "content" and root "content/mods/a", the prefix is "mods/a/", so
        // "x.json" is reported as "mods/a/x.json". Deeper roots gain one prefix per level on the
        // way up. The recursion ends because a nested root lies strictly below its parent.
        const std::string prefix = root.lexically_relative(m_contentDir).generic_string() + "/";
        for (ContentProblem problem : ContentChecker(root, m_catalogFile).Check()) {
            problem.file = prefix + problem.file;
            problems.push_back(std::move(problem));
        }
    }
    return problems;
}

// Drops the listing error, so after a failure the result holds just the roots found until then.
std::vector<fs::path> ContentChecker::NestedRoots() const {
    std::vector<std::string> files;
    std::vector<fs::path> roots;
    std::error_code code;
    List(files, roots, code);
    return roots;
}

void ContentChecker::List(std::vector<std::string>& files, std::vector<fs::path>& nested,
                          std::error_code& code) const {
    for (auto it = fs::recursive_directory_iterator(m_contentDir, code); !code && it != fs::end(it);
         it.increment(code)) {
        // Iteration starts with the children of the content directory, so that directory's own
        // catalog does not make it nested.
        if (it->is_directory() && fs::is_regular_file(it->path() / m_catalogFile)) {
            nested.push_back(it->path());
            // Keeps the iterator out of the folder; its references must resolve through its own
            // catalog, not this one.
            it.disable_recursion_pending();
        } else if (it->path().extension() == ".json" && !it->is_directory()) {
            // Relative with '/' separators, the form ContentPath::Resolve demands.
            files.push_back(it->path().lexically_relative(m_contentDir).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting keeps reports repeatable.
    std::sort(nested.begin(), nested.end());
}

void ContentChecker::CheckFile(const AssetCatalog& catalog, const std::string& file,
                               std::vector<ContentProblem>& problems) const {
    std::string fault;
    // Listed files go through the catalog's path rules too, so a symlink to a file outside the
    // directory is reported rather than read.
    const std::optional<fs::path> path = ContentPath::Resolve(m_contentDir, file, fault);
    if (!path) {
        problems.push_back({file, "", fault});
        return;
    }
    const nlohmann::json document = ParseFile(*path);
    if (document.is_discarded()) {
        problems.push_back({file, "", "not valid JSON"});
        return;
    }
    Walk(catalog, document, "", file, problems);
}

// Depth-first walk in which pointer grows with each step: starting from "", element 2 of the array
// at "/items" is visited as "/items/2".
void ContentChecker::Walk(const AssetCatalog& catalog, const nlohmann::json& value,
                          const std::string& pointer, const std::string& file,
                          std::vector<ContentProblem>& problems) {
    if (AssetJson::IsReference(value)) {
        const std::optional<std::string> key = AssetJson::ReferenceKey(value);
        if (!key) {
            problems.push_back(
                {file, pointer,
                 "a reference is written {\"$asset\": \"address-or-id\"}, not " + JsonExcerpt(value)});
        } else if (catalog.Find(*key) == nullptr) {
            problems.push_back({file, pointer, "no asset at '" + *key + "' in " + catalog.CatalogFile()});
        }
        // A reference is a leaf, well formed or not: its members are not walked.
        return;
    }
    if (value.is_object()) {
        for (const auto& [member, child] : value.items()) {
            Walk(catalog, child, pointer + AssetJson::PointerStep(member), file, problems);
        }
    } else if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            Walk(catalog, value[index], pointer + "/" + std::to_string(index), file, problems);
        }
    }
}

void ContentChecker::CheckConfigType(const CatalogEntry& entry, std::vector<ContentProblem>& problems) const {
    const nlohmann::json document = ParseFile(entry.path);
    if (document.is_discarded()) {
        // A broken .json file has already been reported when the listed files were parsed; other
        // extensions are not listed, so this is the one place to report them.
        if (fs::path(entry.file).extension() != ".json") {
            problems.push_back({entry.file, "", "not valid JSON"});
        }
        return;
    }
    const auto type = document.is_object() ? document.find("type") : document.end();
    if (type == document.end() || !type->is_string()) {
        problems.push_back({entry.file, "/type", "a config asset names its type: {\"type\": \"Name\", ...}"});
        return;
    }
    std::string error;
    // Uses the loader's own lookup, so a name refused here is refused with the same message at
    // load.
    if (ConfigAssetLoader::FindConfigType(type->get<std::string>(), error) == nullptr) {
        problems.push_back({entry.file, "/type", error});
    }
}

} // namespace engine
