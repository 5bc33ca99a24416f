#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/scene/FieldValue.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

/// Reads fields[name] of a configuration asset in the form scene files give its C++ type (colours,
/// curves, gradients, records registered for scene files; see FieldValue.h), when it is present. A bad
/// value is logged with the file and field and leaves value as it was.
template <typename T>
bool ReadConfigField(const nlohmann::json& fields, std::string_view name, T& value, AssetReadContext& context) {
    const auto it = fields.is_object() ? fields.find(std::string(name)) : fields.end();
    if (it == fields.end()) {
        return false;
    }
    FieldReadContext fieldContext("AssetDatabase: " + context.Entry().file, nullptr,
                                  context.Database().WeakSelf());
    FieldScope scope(fieldContext, name);
    T read = value;
    if (!ReadFieldValue(*it, read, fieldContext)) {
        return false;
    }
    value = std::move(read);
    return true;
}

} // namespace engine
