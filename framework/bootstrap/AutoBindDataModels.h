#pragma once

#include "engine/di/TypeName.h"
#include "framework/bootstrap/IAutoBindDataModel.h"

#include <span>
#include <string>
#include <type_traits>

namespace engine {
class DiContainer;
}

namespace framework {

/// The data models bound by themselves at start-up, in one fixed order: an explicit list stands in
/// for a scan of every loaded type, so the order never depends on the build.
class AutoBindDataModels {
public:
    /// The data-model binding of one model type.
    using Binder = void (*)(engine::DiContainer& container);

    struct Entry {
        std::string name;
        bool isAbstract = false;
        Binder bind = nullptr;
    };

    /// An entry for model T bound by the given binding.
    template <typename T>
    static Entry Of(Binder bind) {
        static_assert(std::is_base_of_v<IAutoBindDataModel, T>, "auto-bound models carry IAutoBindDataModel");
        return Entry{engine::TypeName<T>(), std::is_abstract_v<T>, bind};
    }

    /// The framework's list.
    static std::span<const Entry> Entries();
    /// Concrete models only.
    static bool IsAutoBindModel(const Entry& entry) { return !entry.isAbstract && entry.bind != nullptr; }
    /// Binds every auto-bind model of the list, in list order.
    static void BindAll(engine::DiContainer& container, std::span<const Entry> entries = Entries());
};

} // namespace framework
