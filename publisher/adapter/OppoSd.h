#pragma once

#include "engine/core/Behaviour.h"

namespace publisher {

/// Hides its object on the "opposd" channel.
class OppoSd final : public engine::Behaviour {
public:
    static constexpr const char* kChannel = "opposd";

protected:
    void OnEnable() override;
};

} // namespace publisher
