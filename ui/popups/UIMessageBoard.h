#pragma once

#include "ui/panels/UiPanel.h"

namespace ui {

/// The base of popups: a panel with typed data.
template <typename T>
class UIMessageBoard : public UiPanel<T> {};

} // namespace ui
