#pragma once

#include "engine/math/Color.h"

#include <string>

namespace ui {

/// Which announcer a moment of the game calls for.
enum class AnnouncerName { DoubleDamage = 0, Completed = 1 };

/// What one announcer says and in which colour.
struct AnnouncerItem {
    std::string AnnouncerKey;
    engine::Color AnnouncerColor{1.0f, 1.0f, 1.0f, 1.0f};
};

/// Where announcer widgets find their entries; the game's final-target configuration provides it.
class IAnnouncerConfig {
public:
    virtual ~IAnnouncerConfig() = default;
    /// Null when the name has no entry.
    virtual const AnnouncerItem* GetAnnouncer(AnnouncerName announcerName) const = 0;
};

} // namespace ui
