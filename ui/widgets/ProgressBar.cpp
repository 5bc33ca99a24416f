/*
 * Plays the state of a multi-part target on a row of images. SetProgress makes the bar visible,
 * resets the parts to the empty sprite, then schedules one animation per part with growing delays,
 * so the parts fill in order. Each animation is a chain: a delayed call, a swell, a sprite swap at
 * the largest size and a return to normal size. Handles are tested again at each stage because an
 * image can be destroyed in between.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/tween/Tween.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<ProgressBar>("ProgressBar").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<ProgressBar>("ProgressBar")
                         .Field("m_barParts", &ProgressBar::m_barParts)
                         .Field("m_ches", &ProgressBar::m_ches)
                         .Field("m_full", &ProgressBar::m_full)
                         .Field("m_empty", &ProgressBar::m_empty)
                         .Field("m_fall", &ProgressBar::m_fall)
                         .Field("m_current", &ProgressBar::m_current);

constexpr float kPartStep = 0.25f;

void SetSprite(engine::Image& image, const std::string& sprite) {
    image.SetSprite(sprite, image.SpriteSize());
}

// The part must be alive at the call, since its transform is read for the tween's target; later
// steps test the handle themselves.
engine::Tween ScaleTo(const engine::Handle<engine::Image>& part, float scale, float duration) {
    return engine::Tween::To([part] { return part ? part->GetTransform().LocalScale() : glm::vec3(1.0f); },
                             [part](const glm::vec3& value) {
                                 if (part) {
                                     part->GetTransform().SetLocalScale(value);
                                 }
                             },
                             glm::vec3(scale), duration)
        .SetTarget(part->GetTransform().Lifetime());
}

void FadeTo(const engine::Handle<engine::Image>& image, float alpha, float delay) {
    if (!image) {
        return;
    }
    // The end colour keeps the red, green and blue of the moment of the call; only alpha differs.
    engine::Color end = image->GetColor();
    end.a = alpha;
    engine::Tween::To([image] { return image ? image->GetColor() : engine::Color(); },
                      [image](const engine::Color& color) {
                          if (image) {
                              image->SetColor(color);
                          }
                      },
                      end, 0.5f)
        .SetDelay(delay)
        .SetTarget(image->Lifetime());
}
} // namespace

void ProgressBar::SetProgress(int currentValueProgress, bool isWin, int destroyableFinalTargetParts) {
    const int parts = static_cast<int>(m_barParts.size());
    if (currentValueProgress < 0 || currentValueProgress > parts) {
        return;
    }
    // Parts break from index 0 upwards. With 5 parts and 3 standing, broken is 2: indices 0 and 1
    // are broken and index 2 is next.
    const int broken = parts - currentValueProgress;
    AnimationShowProgressBar(1.0f, 0.0f);
    // Has to precede the animations below: parts that get none keep the empty sprite, as they all
    // do at progress 0 without a win.
    Clear();
    if (isWin) {
        for (int i = 0; i < broken; ++i) {
            // The last destroyableFinalTargetParts of the broken parts take m_current. With broken
            // 4 and 1 destroyed by the throw, the threshold is 3, so indices 0 to 2 take m_full
            // and index 3 takes m_current.
            AnimatePart(i, kPartStep * i, i >= broken - destroyableFinalTargetParts ? m_current : m_full);
        }
    } else if (currentValueProgress != 0) {
        for (int i = 0; i < broken; ++i) {
            AnimatePart(i, kPartStep * i, m_full);
        }
        AnimatePart(broken, kPartStep * broken, m_fall);
    }
    if (currentValueProgress == parts) {
        AnimatePart(0, 0.0f, m_fall);
    }
    if (currentValueProgress == 0 && isWin) {
        // The fade runs from 2.0 s to 2.5 s, ahead of the removal at 3.0 s. With 5 parts the last
        // one starts at 1.0 s and settles at 1.5 s; from 8 parts on, the last would still be
        // moving when the fade begins.
        AnimationShowProgressBar(0.0f, 2.0f);
        Invoke([this] { engine::Object::Destroy(&GetGameObject()); }, 3.0f);
    }
}

void ProgressBar::AnimationShowProgressBar(float alpha, float duration) {
    for (const auto& part : m_barParts) {
        FadeTo(part, alpha, duration);
    }
    FadeTo(m_ches, alpha, duration);
}

void ProgressBar::Clear() {
    for (const auto& part : m_barParts) {
        if (engine::Image* image = part.Get()) {
            SetSprite(*image, m_empty);
        }
    }
}

void ProgressBar::AnimatePart(int index, float delay, const std::string& sprite) {
    if (index < 0 || index >= static_cast<int>(m_barParts.size()) || !m_barParts[index]) {
        return;
    }
    const engine::Handle<engine::Image> part = m_barParts[index];
    Invoke(
        [part, sprite] {
            if (!part) {
                return;
            }
            ScaleTo(part, 1.2f, 0.3f).OnComplete([part, sprite] {
                if (!part) {
                    return;
                }
                // Swapped at the peak of the swell, 0.3 s after the part starts; the shrink back
                // takes another 0.2 s.
                SetSprite(*part.Get(), sprite);
                ScaleTo(part, 1.0f, 0.2f);
            });
        },
        delay);
}

} // namespace ui
