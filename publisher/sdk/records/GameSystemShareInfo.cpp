#include "publisher/sdk/records/GameSystemShareInfo.h"

#include "publisher/sdk/records/RecordText.h"

namespace zx {

std::string GameSystemShareInfo::ToString() const {
    return RecordText(*this);
}

} // namespace zx
