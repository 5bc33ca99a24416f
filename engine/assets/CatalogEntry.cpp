/*
 * Answers label queries on a catalog entry by exact, case-sensitive linear search.
 */
#include "engine/assets/CatalogEntry.h"

#include <algorithm>

namespace engine {

bool CatalogEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

} // namespace engine
