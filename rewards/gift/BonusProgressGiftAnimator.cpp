/*
 * Registers the component with its one serialized field and relays the message sent at the end of
 * the hide animation to the subscribers of its event.
 */
#include "rewards/gift/BonusProgressGiftAnimator.h"

#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<BonusProgressGiftAnimator>("BonusProgressGiftAnimator")
                       .FullName("Quarn.Gifts.BonusProgressGiftAnimator")
                       .Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<BonusProgressGiftAnimator>("BonusProgressGiftAnimator")
                         .Field("m_animator", &BonusProgressGiftAnimator::m_animator);
// The message is looked up by this string, so the name in the animation's event has to match it
// exactly.
const bool kMessages = engine::MessageTable::Register<BonusProgressGiftAnimator>(
    "OnAnimatorHideFinished", &BonusProgressGiftAnimator::OnAnimatorHideFinished);

} // namespace

void BonusProgressGiftAnimator::OnAnimatorHideFinished() {
    if (!EventHideFinished.Empty()) {
        EventHideFinished.Invoke();
    }
}

} // namespace rewards
