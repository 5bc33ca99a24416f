#pragma once

namespace ui {

/// Where a panel is in its show and hide cycle; the commands poll it every frame.
enum class PanelState { Hide = 0, Show = 1, Hiding = 2, Showing = 3 };

} // namespace ui
