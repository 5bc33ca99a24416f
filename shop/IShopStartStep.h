#pragma once

namespace shop {

/// The shop's start-up step (its default items). The shop module runs it once when it is set up at
/// start-up, after the saved data models were read, so the step's own reload and saves come after them.
class IShopStartStep {
public:
    virtual ~IShopStartStep() = default;
    virtual void Initialize() = 0;
};

} // namespace shop
