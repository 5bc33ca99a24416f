#pragma once

#include "publisher/sdk/xyx/NativeListItem.h"

#include <vector>

namespace zx {

/// One rotation of promoted items: positions free to show next, positions now shown, and how
/// many picks still go in list order before they turn random.
struct PushDistribute {
    std::vector<int> enablePushList;
    std::vector<int> unEnablePushList;
    int enCount = 0;
    std::vector<NativeListItem> xyxItems;
};

} // namespace zx
