#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One asset the catalog knows: how it is addressed, which loader reads it and from which file.
struct CatalogEntry {
    /// Position in the catalog's entry list, for messages.
    std::size_t index = 0;
    /// Address name ("Models/sword"); may be empty when the entry has an id.
    std::string address;
    /// 32 lower-case hexadecimal characters; may be empty when the entry has an address.
    std::string id;
    /// The loader kind ("Config", "Text", or one a later system registers).
    std::string type;
    std::vector<std::string> labels;
    /// The file as the catalog writes it, relative to the content directory.
    std::string file;
    /// Name under which the asset is also a built-in resource; empty for none.
    std::string resource;
    /// The checked file path inside the content directory; empty when the file entry was refused.
    std::filesystem::path path;
    /// Why the entry cannot be loaded (refused or missing file); empty when it can.
    std::string fault;

    /// The address when there is one, else the id: how messages name the entry.
    const std::string& Key() const { return address.empty() ? id : address; }
    bool HasLabel(std::string_view label) const;
};

} // namespace engine
