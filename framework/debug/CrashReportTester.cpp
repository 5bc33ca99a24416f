#include "framework/debug/CrashReportTester.h"

#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<CrashReportTester>("CrashReportTester")
                              .FullName("Modules.Core.Modules.Scripts.Debug.CrashReportTester")
                              .Base<engine::Behaviour>();
} // namespace

void CrashReportTester::Update() {
    if (m_updatesBeforeException > 0) {
        --m_updatesBeforeException;
        return;
    }
    m_updatesBeforeException = UpdatesBetweenExceptions;
    // Thrown on purpose: the tester checks that the loop's guard logs the error and crash reports see it.
    throw std::runtime_error(Message);
}

} // namespace framework
