#pragma once

namespace publisher {

/// What the adapter reads of the player's profile.
class IPublisherUser {
public:
    virtual ~IPublisherUser() = default;
    virtual int CurrentLevelIndex() const = 0;
};

} // namespace publisher
