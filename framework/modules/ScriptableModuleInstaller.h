#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/DiContainer.h"
#include "framework/data/DataModel.h"

#include <memory>

namespace framework {

/// A module's installer asset: module installers override InstallBindings, call this base first and add
/// their bindings into Container().
class ScriptableModuleInstaller : public engine::ConfigAsset {
public:
    const std::shared_ptr<engine::DiContainer>& Container() const { return m_container; }
    virtual void InstallBindings(engine::DiContainer& container) {
        m_container = container.shared_from_this();
    }

protected:
    /// Binds the module's data model through the data-model binding.
    template <typename T>
    std::shared_ptr<T> BindData() {
        return DataModel::BindData<T>(*m_container);
    }

private:
    std::shared_ptr<engine::DiContainer> m_container;
};

} // namespace framework
