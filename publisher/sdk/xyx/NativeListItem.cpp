/*
 * Classifies a promoted item as picture or video by comparing a lower-cased copy of its render
 * type.
 */
#include "publisher/sdk/xyx/NativeListItem.h"

#include <algorithm>
#include <cctype>

namespace zx {

bool NativeListItem::IsImage() const {
    std::string lower = renderType;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "icon";
}

} // namespace zx
