#pragma once

#include "engine/json/JsonMembers.h"
#include "publisher/sdk/xyx/NativeListItem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zx {

/// The list part of the cross-promotion answer.
struct Data {
    std::vector<NativeListItem> nativeList;

    static void Describe(engine::JsonMembers<Data>& m) { m.Field("nativeList", &Data::nativeList); }
};

/// The cross-promotion answer of the platform side.
struct Root {
    int code = 0;
    Data data;
    std::string message;
    std::string md5;

    /// Nullopt (logged) for a text that is not a JSON object.
    static std::optional<Root> FromText(std::string_view text, std::string_view place);

    static void Describe(engine::JsonMembers<Root>& m) {
        m.Field("code", &Root::code)
            .Field("data", &Root::data)
            .Field("message", &Root::message)
            .Field("md5", &Root::md5);
    }
};

} // namespace zx
