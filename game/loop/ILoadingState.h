#pragma once

namespace game {

/// The loading state: tells when the first level has been loaded and the state left.
class ILoadingState {
public:
    virtual ~ILoadingState() = default;
    virtual bool IsComplete() const = 0;
};

} // namespace game
