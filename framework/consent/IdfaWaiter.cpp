/*
 * Subscribes to Completed before asking, because ShowRequest can settle it before returning.
 */
#include "framework/consent/IdfaWaiter.h"

namespace framework {

void IdfaWaiter::Execute() {
    m_subscription = m_idfaController->Completed.Where([](const bool& done) { return done; })
                         .Subscribe([this](const bool&) { Complete(true); });
    m_idfaController->ShowRequest();
}

} // namespace framework
