/*
 * Opens the gate at once when offline, otherwise on any answer, even the default one.
 */
#include "framework/geo/IpApiWaiter.h"

namespace framework {

void IpApiWaiter::Execute() {
    if (!m_ipApiService->HasInternet()) {
        Complete(true);
        return;
    }
    m_ipApiService->GeoDataRequest([this](const GeoData&) { Complete(true); });
}

} // namespace framework
