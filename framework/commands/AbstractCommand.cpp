#include "framework/commands/AbstractCommand.h"

#include "engine/log/Log.h"

#include <string>

namespace framework {

void AbstractCommand::OnCompleted(bool success) {
    // A handler may drop the last owner of this command; keep it alive until the raise is over.
    const auto keepAlive = weak_from_this().lock();
    m_isCompleted = true;
    if (!Completed.Empty()) {
        Completed.Invoke(*this, success);
    }
}

bool AbstractCommand::CheckShared(std::string_view place) const {
    if (!weak_from_this().expired()) {
        return true;
    }
    engine::Log::Error(std::string(place) + ": " + ToString() +
                       " is not owned by a std::shared_ptr; make commands with their factories");
    return false;
}

} // namespace framework
