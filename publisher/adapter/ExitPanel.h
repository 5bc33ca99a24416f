#pragma once

#include "engine/core/Behaviour.h"

namespace publisher {

/// The in-game exit panel the market forwarders fall back to: sure quits, cancel hides it.
class ExitPanel final : public engine::Behaviour {
public:
    void SureClick();
    void CancleClick();
};

} // namespace publisher
