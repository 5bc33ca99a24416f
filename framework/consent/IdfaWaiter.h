#pragma once

#include "engine/rx/Disposable.h"
#include "framework/consent/IdfaController.h"
#include "framework/loading/AbstractWaiter.h"

namespace framework {

/// The app-tracking consent gate (order -90, iPhone only): passes once the controller has completed.
class IdfaWaiter : public AbstractWaiter {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<IdfaController>>;
    explicit IdfaWaiter(std::shared_ptr<IdfaController> idfaController)
        : m_idfaController(std::move(idfaController)) {}
    ~IdfaWaiter() override { m_subscription.Dispose(); }

    std::int32_t Order() const override { return -90; }

protected:
    void Execute() override;

private:
    std::shared_ptr<IdfaController> m_idfaController;
    engine::Disposable m_subscription;
};

} // namespace framework
