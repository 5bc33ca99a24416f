#pragma once

namespace engine {

/// The value of a stream whose events carry no data.
struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace engine
