#pragma once

#include "framework/data/DataModel.h"
#include "framework/data/IAutoBindDataModel.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {
class DiContainer;
}

namespace framework {

/// The closed list of data models the framework binds by itself. Each is bound once, in ascending order
/// of its full type name, so the order never depends on how the program was linked.
class AutoBindDataModels {
public:
    using Binder = void (*)(engine::DiContainer& container);

    static void Add(std::type_index type, Binder binder);
    /// Binds every listed model through DataModel::BindData.
    static void BindAll(engine::DiContainer& container);
    /// The listed models' full type names in binding order.
    static std::vector<std::string> Names();

private:
    struct Entry {
        std::type_index type;
        Binder binder;
    };
    static std::vector<Entry>& Entries();
    static std::vector<Entry> Sorted();
};

/// Lists a data model next to its TypeRegistration:
///   static const framework::AutoBindDataModel<GameDataModel> autoBind;
template <typename T>
class AutoBindDataModel {
public:
    AutoBindDataModel() {
        static_assert(std::is_base_of_v<IAutoBindDataModel, T> && std::is_base_of_v<DataModel, T> &&
                          !std::is_abstract_v<T>,
                      "an auto-bound data model is a concrete DataModel marked IAutoBindDataModel");
        AutoBindDataModels::Add(typeid(T),
                                [](engine::DiContainer& container) { DataModel::BindData<T>(container); });
    }
};

} // namespace framework
