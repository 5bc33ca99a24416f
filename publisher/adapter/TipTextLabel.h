#pragma once

#include "engine/core/Behaviour.h"
#include "publisher/adapter/ITipLabel.h"

namespace publisher {

/// The adapter's tip label as UI text: writes the tip into the first Text on or below its object.
class TipTextLabel final : public engine::Behaviour, public ITipLabel {
public:
    void SetTipText(const std::string& text) override;
};

} // namespace publisher
