/*
 * Hands out the built-in promotion list; a failed read gives an engaged but empty list.
 */
#include "publisher/sdk/xyx/XyxPc.h"

#include "publisher/sdk/xyx/BuiltInPromotionList.h"

namespace zx {

std::optional<std::vector<NativeListItem>> XyxPc::LoadRemoteData() {
    const std::optional<Root> root = BuiltInPromotionList::Read();
    return root ? root->data.nativeList : std::vector<NativeListItem>{};
}

} // namespace zx
