#include "publisher/sdk/ad/Error.h"

#include "publisher/sdk/records/RecordText.h"

namespace zx {

std::string Error::ToString() const {
    return RecordText(*this);
}

} // namespace zx
