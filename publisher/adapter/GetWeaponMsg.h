#pragma once

#include "engine/core/Behaviour.h"

namespace publisher {

/// A banner spot that shows the native message ad 0.2 s after it shows. Hiding it first
/// cancels the pending show, so no ad is left up for a spot that is gone.
class GetWeaponMsg final : public engine::Behaviour {
public:
    void InvokeShowMsg();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace publisher
