#pragma once

#include <cstdint>

namespace engine {

/// The answer of a download-size request: bytes still to download before an asset loads.
struct AssetDownloadSize {
    std::int64_t bytes = 0;
};

} // namespace engine
