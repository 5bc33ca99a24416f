#pragma once

namespace ui {

/// Base of every panel and widget data object; callers create data, panels only refer to it.
class UIPanelData {
public:
    virtual ~UIPanelData() = default;
};

} // namespace ui
