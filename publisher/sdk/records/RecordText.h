#pragma once

#include "engine/json/JsonMembers.h"
#include "engine/json/JsonTextWriter.h"

#include <string>

namespace zx {

/// A record's JSON text with its members in declaration order, as the platform side reads it.
template <engine::JsonDescribed T>
std::string RecordText(const T& record) {
    engine::JsonTextWriter writer;
    engine::WriteJsonObject(record, writer);
    return writer.Text();
}

} // namespace zx
