#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class FinalTargetController;

/// A preview copy of a final target in a panel: set up whole when it starts on the UI layer, and broken
/// all at once on demand.
class GiftTargets : public engine::Behaviour {
public:
    /// The UI layer previews live on.
    static constexpr int kUiLayer = 5;

    /// Every part set up, from the last to the first.
    void Init();
    /// Every part broken and blown apart, from the last to the first.
    void DestroyAllTarget();

    engine::Handle<FinalTargetController> m_finalTargetController;

protected:
    void Start() override;
};

} // namespace game
