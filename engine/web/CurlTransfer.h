#pragma once

#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

#include <functional>

namespace engine {

/// Runs one request to the end with libcurl on the calling thread.
class CurlTransfer {
public:
    /// Must run once, on the main thread, before any transfer.
    static void InitialiseLibrary();

    /// Performs the request; shouldAbort is asked while it runs and ends it early when true.
    static WebResponse Perform(const WebRequest& request, const std::function<bool()>& shouldAbort);
};

} // namespace engine
