#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"

namespace engine {

/// The asset of the context's entry read through T::Read(json, file, error, database), as the scene
/// layer's loaders read templates and scenes; a file that is not sound fails the load with the reason.
template <typename T>
AssetObject ReadJsonAsset(AssetReadContext& context) {
    const std::optional<nlohmann::json> json = context.ReadJson();
    if (!json) {
        return {};
    }
    std::string error;
    const std::shared_ptr<const T> asset =
        T::Read(*json, context.Entry().file, error, context.Database().WeakSelf());
    if (asset == nullptr) {
        context.Fail(error);
        return {};
    }
    return AssetObject::From(std::const_pointer_cast<T>(asset));
}

} // namespace engine
