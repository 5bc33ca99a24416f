/*
 * Registers the pool's prototype field, inherited from ComponentPool, under its name.
 */
#include "ui/pools/ImagePool.h"

#include "engine/scene/FieldRegistration.h"

namespace ui {

namespace {
const auto kFields = engine::FieldRegistration<ImagePool>("ImagePool").Field("m_proto", &ImagePool::m_proto);
} // namespace

} // namespace ui
