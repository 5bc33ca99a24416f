#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Text.h"
#include "techart/mesh/AreaBatcher.h"

namespace techart {

/// Shows on a label how many meshes an area batcher has, and into how many it merged them.
class AreaBatcherReadout : public engine::Behaviour {
protected:
    void LateUpdate() override;

private:
    engine::Handle<AreaBatcher> batcher;
    engine::Handle<engine::Text> label;

    static const engine::FieldRegistration<AreaBatcherReadout> s_fields;
};

} // namespace techart
