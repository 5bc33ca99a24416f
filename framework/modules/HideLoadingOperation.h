/*
 * Declares an operation with two injected services, one that says when the overlay may go and one
 * that hides it.
 */
#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/modules/ILoadingAwaiter.h"
#include "framework/modules/IModulePanels.h"
#include "framework/modules/Operation.h"

#include <memory>

namespace framework {

/// Waits until the loading overlay may go and takes it down.
class HideLoadingOperation : public Operation {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<ILoadingAwaiter>, engine::Dep<IModulePanels>>;
    class Factory : public engine::PlaceholderFactory<HideLoadingOperation> {};

    HideLoadingOperation(std::shared_ptr<ILoadingAwaiter> uiLoadingAwaiter,
                         std::shared_ptr<IModulePanels> uiManager)
        : m_uiLoadingAwaiter(std::move(uiLoadingAwaiter)), m_uiManager(std::move(uiManager)) {}

protected:
    // Only begins the wait; completion comes from the awaiter's callback, which may run after this
    // has returned.
    void Start() override;

private:
    // Shared ownership keeps both services alive for as long as the operation waits.
    std::shared_ptr<ILoadingAwaiter> m_uiLoadingAwaiter;
    std::shared_ptr<IModulePanels> m_uiManager;
};

} // namespace framework
