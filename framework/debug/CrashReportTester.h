#pragma once

#include "engine/core/Behaviour.h"

namespace framework {

/// Tests crash reporting: raises the error "test exception please ignore" in its first frame and every
/// 61st frame after; the frame loop logs each one and goes on.
class CrashReportTester : public engine::Behaviour {
public:
    static constexpr const char* Message = "test exception please ignore";
    static constexpr int UpdatesBetweenExceptions = 60;

protected:
    void Start() override { m_updatesBeforeException = 0; }
    void Update() override;

private:
    int m_updatesBeforeException = 0;
};

} // namespace framework
