#include "framework/modules/Operation.h"

#include "engine/rx/Observable.h"

namespace framework {

void Operation::Execute() {
    if (!CheckShared("Operation::Execute")) {
        return;
    }
    // Held until it starts; what it waits for afterwards holds it until it completes.
    std::shared_ptr<AbstractCommand> self = shared_from_this();
    engine::Observable::NextFrame(engine::FramePhase::EndOfFrame)
        .Subscribe([this, self](const std::int64_t&) {
            if (!m_started) {
                m_started = true;
                Start();
            }
        });
}

} // namespace framework
