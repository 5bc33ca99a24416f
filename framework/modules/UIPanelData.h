#pragma once

namespace framework {

/// Base of the data a panel is shown with; the UI framework's panels take data derived from it.
class UIPanelData {
public:
    virtual ~UIPanelData() = default;
};

} // namespace framework
