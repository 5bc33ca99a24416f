#pragma once

#include "framework/geo/IpApiService.h"
#include "framework/loading/AbstractWaiter.h"

namespace framework {

/// The geo lookup gate (order -100): waits for the answer only when the device reports a network;
/// always succeeds.
class IpApiWaiter : public AbstractWaiter {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<IpApiService>>;
    explicit IpApiWaiter(std::shared_ptr<IpApiService> ipApiService)
        : m_ipApiService(std::move(ipApiService)) {}

    std::int32_t Order() const override { return -100; }

protected:
    void Execute() override;

private:
    std::shared_ptr<IpApiService> m_ipApiService;
};

} // namespace framework
