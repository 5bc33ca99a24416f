#pragma once

#include <utility>

namespace framework {

/// Calls a callback only when it is set.
class ActionExtention {
public:
    template <typename Action, typename... Args>
    static void SafeInvoke(const Action& action, Args&&... args) {
        if (action) {
            action(std::forward<Args>(args)...);
        }
    }
};

} // namespace framework
