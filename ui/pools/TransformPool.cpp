/*
 * Registers the inherited prototype field under this pool's own type name.
 */
#include "ui/pools/TransformPool.h"

#include "engine/scene/FieldRegistration.h"

namespace ui {

namespace {
const auto kFields =
    engine::FieldRegistration<TransformPool>("TransformPool").Field("m_proto", &TransformPool::m_proto);
} // namespace

} // namespace ui
