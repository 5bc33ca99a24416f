#include "publisher/sdk/ad/Error.h"

#include "engine/json/JsonRecord.h"

namespace zx {

std::string Error::ToString() const {
    return engine::JsonRecord::Write(*this).dump();
}

} // namespace zx
