#pragma once

#include <span>
#include <string_view>

namespace ui {

/// One named panel id of a registry.
struct PanelIdConstant {
    std::string_view name;
    std::string_view id;
};

/// A registry of panel id constants that GetPanelNameById searches.
struct AssetPathProvider {
    std::string_view className;
    std::span<const PanelIdConstant> constants;
};

} // namespace ui
