#pragma once

#include "framework/data/DataModel.h"

namespace shop {

/// Reads the model again; a model whose text this start wrote fresh still tells so afterwards (the
/// start-up step reloads what the start-up has just read).
inline void ReloadKeepingJustCreate(framework::DataModel& model) {
    const bool justCreate = model.JustCreate();
    model.Load();
    model.SetJustCreate(justCreate || model.JustCreate());
}

} // namespace shop
