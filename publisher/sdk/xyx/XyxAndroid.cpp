/*
 * Turns the platform's list text into items. Only an empty text gives nullopt; one that cannot be
 * parsed gives an empty list.
 */
#include "publisher/sdk/xyx/XyxAndroid.h"

#include "publisher/sdk/xyx/Root.h"

namespace zx {

std::optional<std::vector<NativeListItem>> XyxAndroid::LoadRemoteData() {
    const std::string text = GetXyxConfigString();
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<Root> root = Root::FromText(text, "XyxAndroid::LoadRemoteData");
    return root ? root->data.nativeList : std::vector<NativeListItem>{};
}

} // namespace zx
