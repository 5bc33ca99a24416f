/*
 * Registers the gift animation listener with the engine's type registry, with Behaviour as its
 * base.
 */
#include "framework/utils/GiftAnimatorEventListener.h"

#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<GiftAnimatorEventListener>("GiftAnimatorEventListener")
                              .Base<engine::Behaviour>();
}

} // namespace framework
