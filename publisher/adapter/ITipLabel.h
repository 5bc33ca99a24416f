#pragma once

#include <string>

namespace publisher {

/// What the UI gives the adapter's tip label: its text.
class ITipLabel {
public:
    virtual ~ITipLabel() = default;
    virtual void SetTipText(const std::string& text) = 0;
};

} // namespace publisher
