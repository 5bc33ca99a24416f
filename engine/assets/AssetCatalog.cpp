/*
 * Turns a JSON catalog into a list of entries plus three lookup tables, by address, by id and by
 * resource name, whose values are positions in that list. Load parses the text, has ReadEntry
 * check one array element at a time, and lets Claim reserve the names before the entry is
 * appended. Faults go to the caller's problem list and do not stop the other entries from loading.
 * After Load the list stays as it is, and the lookups hand out pointers into it.
 */
#include "engine/assets/AssetCatalog.h"

#include "engine/assets/AssetId.h"
#include "engine/assets/ContentPath.h"
#include "engine/json/JsonText.h"

#include <array>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// ReadEntry reports a member that is not in this list, so a newly supported one has to be added
// here as well.
constexpr std::array<std::string_view, 6> KnownMembers = {"address", "id",   "type",
                                                          "labels",  "file", "resource"};

std::string EntryPointer(std::size_t index) {
    return "/entries/" + std::to_string(index);
}

/// A string member, or empty; a member of another kind is reported.
std::string ReadString(const nlohmann::json& item, std::string_view member,
                       std::vector<ContentProblem>& problems, const std::string& file, std::size_t index) {
    const auto it = item.find(member);
    if (it == item.end()) {
        return {};
    }
    if (!it->is_string()) {
        problems.push_back(
            {file, EntryPointer(index) + "/" + std::string(member),
             "entry " + std::to_string(index) + ": '" + std::string(member) + "' must be a string"});
        return {};
    }
    return it->get<std::string>();
}

} // namespace

AssetCatalog AssetCatalog::Load(const std::filesystem::path& contentDir, std::string catalogFile,
                                std::vector<ContentProblem>& problems) {
    AssetCatalog catalog;
    catalog.m_contentDir = contentDir;
    catalog.m_catalogFile = std::move(catalogFile);
    const std::string& file = catalog.m_catalogFile;

    std::ifstream stream(contentDir / file, std::ios::binary);
    if (!stream) {
        problems.push_back({file, "", "cannot open the catalog in " + contentDir.string()});
        return catalog;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    std::string error;
    const std::optional<nlohmann::json> parsed = ParseJsonText(text.str(), error);
    if (!parsed) {
        problems.push_back({file, "", "the catalog is not valid JSON: " + error});
        return catalog;
    }
    const nlohmann::json& root = *parsed;
    // A root that is not an object takes the end iterator, so the next test covers a wrong root
    // and a missing member together.
    const auto entries = root.is_object() ? root.find("entries") : root.end();
    if (entries == root.end() || !entries->is_array()) {
        problems.push_back({file, "/entries", "the catalog needs an 'entries' array"});
        return catalog;
    }
    for (std::size_t index = 0; index < entries->size(); ++index) {
        std::optional<CatalogEntry> entry = catalog.ReadEntry((*entries)[index], index, problems);
        if (!entry) {
            continue;
        }
        // The position the entry gets if it is kept, which can differ from its index in the file:
        // when entry 0 is refused, entry 1 takes slot 0. The tables store slots, while messages
        // use the index.
        const std::size_t slot = catalog.m_entries.size();
        if (!catalog.Claim(catalog.m_byAddress, entry->address, "address", *entry, problems) ||
            !catalog.Claim(catalog.m_byId, entry->id, "id", *entry, problems) ||
            !catalog.Claim(catalog.m_byResource, entry->resource, "resource", *entry, problems)) {
            // A later claim can fail after an earlier one went in. If the id is a duplicate, the
            // new address already points at this slot and would lead to whichever entry is
            // appended next. The resource is claimed last, so it needs no undoing.
            std::erase_if(catalog.m_byAddress, [slot](const auto& pair) { return pair.second == slot; });
            std::erase_if(catalog.m_byId, [slot](const auto& pair) { return pair.second == slot; });
            continue;
        }
        catalog.m_entries.push_back(std::move(*entry));
    }
    return catalog;
}

std::optional<CatalogEntry> AssetCatalog::ReadEntry(const nlohmann::json& item, std::size_t index,
                                                    std::vector<ContentProblem>& problems) const {
    const std::string& file = m_catalogFile;
    if (!item.is_object()) {
        problems.push_back(
            {file, EntryPointer(index), "entry " + std::to_string(index) + " must be an object"});
        return std::nullopt;
    }
    CatalogEntry entry;
    entry.index = index;
    entry.address = ReadString(item, "address", problems, file, index);
    entry.id = ReadString(item, "id", problems, file, index);
    entry.type = ReadString(item, "type", problems, file, index);
    entry.file = ReadString(item, "file", problems, file, index);
    entry.resource = ReadString(item, "resource", problems, file, index);

    for (const auto& [member, value] : item.items()) {
        if (std::find(KnownMembers.begin(), KnownMembers.end(), member) == KnownMembers.end()) {
            problems.push_back(Problem(entry, member, "unknown member '" + member + "'"));
        }
    }
    if (const auto labels = item.find("labels"); labels != item.end()) {
        bool wellFormed = labels->is_array();
        for (const nlohmann::json& label : wellFormed ? *labels : nlohmann::json::array()) {
            // After one bad label wellFormed stays false and the rest are skipped: "A", "", "B"
            // keeps only A, with one problem for the whole member.
            wellFormed = wellFormed && label.is_string() && !label.get_ref<const std::string&>().empty();
            if (wellFormed) {
                entry.labels.push_back(label.get<std::string>());
            }
        }
        if (!wellFormed) {
            problems.push_back(Problem(entry, "labels", "'labels' must be an array of non-empty strings"));
        }
    }
    if (!entry.id.empty() && !AssetId::IsValid(entry.id)) {
        problems.push_back(
            Problem(entry, "id", "malformed id '" + entry.id + "' (32 lower-case hexadecimal characters)"));
        return std::nullopt;
    }
    // Find picks the table by the form of the key, so an address that looks like an id would be
    // searched for among the ids instead.
    if (AssetId::IsValid(entry.address)) {
        problems.push_back(
            Problem(entry, "address", "the address has the form of an asset id; put it in 'id'"));
        return std::nullopt;
    }
    if (entry.address.empty() && entry.id.empty()) {
        problems.push_back(Problem(entry, "", "the entry needs an 'address' or an 'id'"));
        return std::nullopt;
    }
    if (entry.type.empty()) {
        problems.push_back(Problem(entry, "type", "the entry needs a 'type'"));
        return std::nullopt;
    }
    std::string fault;
    // From here on the entry is kept whatever happens: the reason goes into fault, and
    // AssetDatabase::LoadEntry fails the load with it.
    if (!item.contains("file")) {
        entry.fault = "the entry needs a 'file'";
        problems.push_back(Problem(entry, "file", entry.fault));
    } else if (std::optional<std::filesystem::path> path =
                   ContentPath::Resolve(m_contentDir, entry.file, fault)) {
        entry.path = std::move(*path);
    } else {
        entry.fault = fault;
        problems.push_back(Problem(entry, "file", fault));
    }
    return entry;
}

// Reserves a name for the entry about to be appended, so it must run before the push_back in Load:
// the stored value is the current size of the list. An empty name claims nothing and succeeds, so
// several entries may lack an id or a resource.
bool AssetCatalog::Claim(Index& index, const std::string& name, std::string_view what,
                         const CatalogEntry& entry, std::vector<ContentProblem>& problems) const {
    if (name.empty()) {
        return true;
    }
    const auto [it, added] = index.emplace(name, m_entries.size());
    if (!added) {
        problems.push_back(Problem(entry, what,
                                   "duplicate " + std::string(what) + " '" + name +
                                       "', first used by entry " +
                                       std::to_string(m_entries[it->second].index)));
    }
    return added;
}

// With index 2, a Key() of Configs/Game and the member type, the field is /entries/2/type and the
// message starts with "entry 2 ('Configs/Game'): ". An empty member points at the entry as a
// whole.
ContentProblem AssetCatalog::Problem(const CatalogEntry& entry, std::string_view member,
                                     std::string message) const {
    std::string field = EntryPointer(entry.index);
    if (!member.empty()) {
        field += "/" + std::string(member);
    }
    const std::string name = entry.Key().empty() ? "" : " ('" + entry.Key() + "')";
    return {m_catalogFile, field, "entry " + std::to_string(entry.index) + name + ": " + message};
}

// The pointer goes into the entry vector itself, so it holds only while that vector is neither
// changed nor destroyed. AssetDatabase uses such pointers as map keys.
const CatalogEntry* AssetCatalog::Lookup(const std::vector<CatalogEntry>& entries, const Index& index,
                                         std::string_view key) {
    const auto it = index.find(std::string(key));
    return it != index.end() ? &entries[it->second] : nullptr;
}

const CatalogEntry* AssetCatalog::Find(std::string_view key) const {
    return Lookup(m_entries, AssetId::IsValid(key) ? m_byId : m_byAddress, key);
}

const CatalogEntry* AssetCatalog::FindResource(std::string_view name) const {
    return Lookup(m_entries, m_byResource, name);
}

std::vector<const CatalogEntry*> AssetCatalog::WithLabel(std::string_view label) const {
    std::vector<const CatalogEntry*> result;
    for (const CatalogEntry& entry : m_entries) {
        if (entry.HasLabel(label)) {
            result.push_back(&entry);
        }
    }
    return result;
}

} // namespace engine
