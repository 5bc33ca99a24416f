#pragma once

#include "techart/eyes/BaseEyesMovement.h"

namespace techart {

/// Eases the eyes' focus from where they look to the target, once per start.
class EyesStraightMovement : public BaseEyesMovement {
public:
    void KillMovement();

protected:
    void OnStart() override;
    void OnStop() override { KillMovement(); }

private:
    engine::Routine Movement();

    engine::RoutineHandle movement;
};

} // namespace techart
