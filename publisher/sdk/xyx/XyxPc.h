#pragma once

#include "publisher/sdk/xyx/XyxBase.h"

namespace zx {

/// The desktop cross-promotion service: its list is the game's built-in one.
class XyxPc final : public XyxBase {
public:
    std::optional<std::vector<NativeListItem>> LoadRemoteData() override;
};

} // namespace zx
