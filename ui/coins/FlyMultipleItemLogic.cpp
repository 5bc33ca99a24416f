/*
 * Turns one amount into a bundle of item flights that run side by side in a single master
 * sequence. SplitParts decides how many items fly and what each carries; each flight pauses,
 * bursts outwards, waits its turn, flies to the target and then reports its part. Items come from
 * the caller's pool and go back when their flight is killed. The master carries this asset's
 * address as its id, which is how Stop finds the flights of every counter sharing the asset.
 */
#include "ui/coins/FlyMultipleItemLogic.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "ui/pools/TransformPool.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {

namespace {
const auto kType =
    engine::TypeRegistration<FlyMultipleItemLogic>("FlyMultipleItemLogic").Base<FlyItemLogic>();

/// Pause before the burst.
constexpr float kStartDelay = 0.03f;

} // namespace

void FlyMultipleItemLogic::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_flyTime", m_flyTime);
    context.ReadField(fields, "m_maxItemsCount", m_maxItemsCount);
    context.ReadField(fields, "m_minFlyInterval", m_minFlyInterval);
    context.ReadField(fields, "m_maxFlyInterval", m_maxFlyInterval);
    context.ReadField(fields, "m_waitTime", m_waitTime);
    if (std::vector<float> radius; context.ReadField(fields, "m_explosionRadius", radius)) {
        // A radius of any other length is reported and the previous value stays; the same goes for
        // an easing out of range below.
        if (radius.size() == 2) {
            m_explosionRadius = glm::vec2(radius[0], radius[1]);
        } else {
            context.FieldError("m_explosionRadius", "must hold two numbers (x, y)");
        }
    }
    if (int ease = 0; context.ReadField(fields, "m_animType", ease)) {
        if (ease >= 0 && ease <= static_cast<int>(engine::Ease::InOutFlash)) {
            m_animType = static_cast<engine::Ease>(ease);
        } else {
            context.FieldError("m_animType", "is no easing: " + std::to_string(ease));
        }
    }
    if (m_maxItemsCount < 1) {
        context.FieldError("m_maxItemsCount", "must be at least 1");
        m_maxItemsCount = 1;
    }
}

std::vector<double> FlyMultipleItemLogic::SplitParts(double itemsCount) const {
    // An amount below 1 still gets one item. The inner max keeps the upper bound from falling
    // under the lower one, which std::clamp does not allow, as the field can also be set without
    // Read.
    const int count = std::clamp(static_cast<int>(itemsCount), 1, std::max(1, m_maxItemsCount));
    const double part = std::round(itemsCount / count * 100.0) / 100.0;
    std::vector<double> parts(static_cast<std::size_t>(count), part);
    // The last item absorbs the rounding, so the parts add up to the amount. 1234.56 over ten
    // items gives nine of 123.46 and a last one of 123.42.
    parts.back() = part + (itemsCount - part * count);
    return parts;
}

engine::Sequence FlyMultipleItemLogic::StartFlyItem(const FlyItemData& flyItemData,
                                                    std::function<void(double)> onStepCompleted,
                                                    std::function<void()> onCompleted) {
    engine::Sequence master = engine::Sequence::Create();
    master.SetId(engine::TweenId(static_cast<const void*>(this)));
    float waited = 0.0f;
    for (double part : SplitParts(flyItemData.ItemsCount)) {
        engine::Transform* item = flyItemData.Pool != nullptr ? flyItemData.Pool->Rent() : nullptr;
        // The wait adds up from item to item, which spaces the landings out: with the default
        // intervals the third item waits 0.15 to 0.24 seconds.
        waited += engine::Random::Range(m_minFlyInterval, m_maxFlyInterval);
        engine::Sequence flight = engine::Sequence::Create();
        flight.AppendInterval(kStartDelay);
        if (item != nullptr) {
            item->SetPosition(flyItemData.StartPosition);
            const engine::Handle<engine::Transform> target(item);
            auto* rect = dynamic_cast<engine::RectTransform*>(item);
            const glm::vec3 direction = engine::Random::OnUnitSphere();
            if (rect != nullptr) {
                // Read after the item was put at the start, so the burst spreads from there. Only
                // x and y of the random direction count, so the item ends within m_explosionRadius
                // of the start on each axis.
                const glm::vec2 spread = rect->AnchoredPosition() + m_explosionRadius * glm::vec2(direction);
                const engine::Handle<engine::RectTransform> anchored(rect);
                flight.Append(
                    engine::Tween::To(
                        [anchored] { return anchored ? anchored->AnchoredPosition() : glm::vec2(0.0f); },
                        [anchored](const glm::vec2& value) {
                            if (anchored) {
                                anchored->SetAnchoredPosition(value);
                            }
                        },
                        spread, m_waitTime)
                        .SetEase(engine::Ease::OutCirc));
            }
            flight.AppendInterval(waited);
            // The item keeps the depth it started at and flies in x and y only.
            const glm::vec3 landing(flyItemData.TargetPosition.x, flyItemData.TargetPosition.y,
                                    flyItemData.StartPosition.z);
            flight.Append(
                engine::Tween::To([target] { return target ? target->Position() : glm::vec3(0.0f); },
                                  [target](const glm::vec3& value) {
                                      if (target) {
                                          target->SetPosition(value);
                                      }
                                  },
                                  landing, m_flyTime)
                    .SetEase(m_animType));
            TransformPool* pool = flyItemData.Pool;
            // Tied to the kill, so a flight stopped midway gives its item back too.
            flight.OnKill([pool, target] {
                if (target) {
                    pool->Return(target.Get());
                }
            });
        } else {
            // Without an item the part is still counted, at the moment an interface item would
            // have landed: by default 0.4 + 1.1 seconds plus its wait, after the start delay.
            flight.AppendInterval(m_waitTime + waited + m_flyTime);
        }
        flight.AppendCallback([onStepCompleted, part] {
            if (onStepCompleted) {
                onStepCompleted(part);
            }
        });
        // Each flight is inserted at time zero; appending would hold an item back until the one
        // before it had landed.
        master.Insert(0.0f, flight);
    }
    master.OnComplete([onCompleted] {
        if (onCompleted) {
            onCompleted();
        }
    });
    return master;
}

void FlyMultipleItemLogic::Stop() {
    engine::Tween::KillById(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace ui
