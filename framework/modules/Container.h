#pragma once

#include "engine/core/Handle.h"
#include "framework/modules/DependedUiBase.h"
#include "framework/modules/Module.h"
#include "framework/modules/ModuleViewBase.h"

namespace framework {

/// One loaded module in the registry, with its view and UI parts when it has them. Parts are held weakly:
/// their objects own them.
class Container {
public:
    Container(Module* module, ModuleViewBase* view, DependedUiBase* ui)
        : m_module(module), m_view(view), m_ui(ui) {}

    Module* GetModule() const { return m_module.Get(); }
    ModuleViewBase* View() const { return m_view.Get(); }
    DependedUiBase* Ui() const { return m_ui.Get(); }

private:
    engine::Handle<Module> m_module;
    engine::Handle<ModuleViewBase> m_view;
    engine::Handle<DependedUiBase> m_ui;
};

} // namespace framework
