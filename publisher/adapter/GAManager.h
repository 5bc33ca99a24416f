#pragma once

#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"
#include "engine/log/Log.h"
#include "publisher/adapter/IAnalyticsSdk.h"

#include <cstdint>
#include <memory>

namespace publisher {

/// Starts the analytics SDK and counts every error logged as one "Exception" design event (the
/// message itself is not sent). Kept across scene loads; the SDK comes from the container.
class GAManager final : public engine::Behaviour, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void SetSdk(std::shared_ptr<IAnalyticsSdk> sdk) { m_sdk = std::move(sdk); }
    void TrackExceptionEvent(const engine::LogEntry& entry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IAnalyticsSdk> m_sdk;
    std::uint64_t m_listener = 0;
    /// An SDK that logs an error while reporting one must not report itself again.
    bool m_reporting = false;
};

} // namespace publisher
