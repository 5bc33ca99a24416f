#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/loading/ILoadingScreenView.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace ui {

/// The start-up loading screen as the player sees it: a bar that fills, the percent text, the game
/// icon, the publisher's logo and the game's name. The loading screen controller references it from
/// the scene and drives it; any part left unset is skipped.
class LoadingScreenView : public engine::Behaviour, public framework::ILoadingScreenView {
public:
    void SetProgressBar(float value) override;
    void SetPercentText(const std::string& text) override;
    void SetPercentVisible(bool visible) override;
    void ShowGameIcon() override;
    void SetLogoVisible(bool visible) override;
    void SetGameNameVisible(bool visible) override;

    /// Shows the progress over its whole range.
    engine::Handle<engine::Slider> m_progressBar;
    engine::Handle<engine::Text> m_percent;
    engine::Handle<engine::Image> m_gameIcon;
    /// The icon's sprite key on this platform; empty keeps the sprite the icon already has.
    std::string m_androidIcon;
    engine::Handle<engine::GameObject> m_halvernLogo;
    engine::Handle<engine::GameObject> m_gameNameText;
};

} // namespace ui
