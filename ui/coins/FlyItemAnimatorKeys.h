#pragma once

namespace ui {

/// The animator parameters a flying item's appearance graph provides.
struct FlyItemAnimatorKeys {
    static constexpr const char* ShowItem = "show_item";
    static constexpr const char* AppearanceAnimDuration = "appearance_anim_duration";
    static constexpr const char* AppearanceAnimSpeed = "appearance_anim_speed";
};

} // namespace ui
