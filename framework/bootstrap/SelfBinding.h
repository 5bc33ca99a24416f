#pragma once

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>

namespace framework {

/// Binds an installer asset into the container as an instance of its own type (how the loader
/// configs make themselves reachable); an asset not held by a std::shared_ptr is refused, logged.
template <typename T>
void BindSelfInstance(engine::DiContainer& container, const std::enable_shared_from_this<T>& asset,
                      std::string_view place) {
    auto self = std::const_pointer_cast<T>(asset.weak_from_this().lock());
    if (!self) {
        engine::Log::Error(std::string(place) + ": the asset is not held by a std::shared_ptr; not bound");
        return;
    }
    container.Bind<T>().FromInstance(std::move(self));
}

} // namespace framework
