#pragma once

#include <string>

namespace framework {

/// What the loading screen shows; the UI implements it over its bar, percent text, icon, logo and name.
class ILoadingScreenView {
public:
    virtual ~ILoadingScreenView() = default;
    /// 0 to 1.
    virtual void SetProgressBar(float value) = 0;
    virtual void SetPercentText(const std::string& text) = 0;
    virtual void SetPercentVisible(bool visible) = 0;
    /// Shows the game icon (the Android one on this platform).
    virtual void ShowGameIcon() = 0;
    virtual void SetLogoVisible(bool visible) = 0;
    virtual void SetGameNameVisible(bool visible) = 0;
};

} // namespace framework
