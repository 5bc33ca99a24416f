#pragma once

#include <cstdint>

namespace framework {

/// Something sorted among others of its kind: smaller orders come first.
class IOrder {
public:
    virtual ~IOrder() = default;
    virtual std::int32_t Order() const = 0;
};

} // namespace framework
