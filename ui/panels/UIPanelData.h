#pragma once

#include "framework/modules/UIPanelData.h"

namespace ui {

/// Panels take the same data type the module system hands over, so module UIs pass their data through
/// unchanged; callers create data, panels only refer to it.
using UIPanelData = framework::UIPanelData;

} // namespace ui
