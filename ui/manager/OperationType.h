#pragma once

namespace ui {

/// The kind of a described panel request.
enum class OperationType { ShowPanel = 1, HidePanel = 2, UpdatePanel = 3, ChangePanel = 4, LoadPanel = 5 };

} // namespace ui
