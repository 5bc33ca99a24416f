#pragma once

namespace framework {

/// Real seconds since the application started, read from the live engine (0 when none runs).
class SessionTime {
public:
    static double RealtimeSinceStart();
};

} // namespace framework
