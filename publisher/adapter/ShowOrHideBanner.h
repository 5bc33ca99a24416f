#pragma once

#include "engine/core/Behaviour.h"

namespace publisher {

/// A banner spot: the native message ad shows while this object is shown.
class ShowOrHideBanner final : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace publisher
