/*
 * Supplies hand-set layout sizes for a UI object. The setters store the value as given and notify
 * the UI system, as do enabling and disabling, because these change what a layout reads from the
 * object.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_layoutElementType = TypeRegistration<LayoutElement>("LayoutElement")
                                            .FullName("Engine.LayoutElement")
                                            .Base<Behaviour>()
                                            .Interface<ILayoutElement>();

void LayoutElement::SetIgnoreLayout(bool ignore) {
    m_ignoreLayout = ignore;
    UiSystem::NotifyLayoutChanged();
}

void LayoutElement::SetLayoutPriority(int priority) {
    m_layoutPriority = priority;
    UiSystem::NotifyLayoutChanged();
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) const {
    // Default sizes are all negative, so an ignored element leaves the decision to other sources;
    // the range check keeps the axis inside the two-element arrays.
    if (m_ignoreLayout || axis < 0 || axis > 1) {
        return {};
    }
    return {m_min[axis], m_preferred[axis], m_flexible[axis]};
}

void LayoutElement::OnEnable() {
    UiSystem::NotifyLayoutChanged();
}

void LayoutElement::OnDisable() {
    UiSystem::NotifyLayoutChanged();
}

void LayoutElement::Set(float& field, float value) {
    field = value;
    UiSystem::NotifyLayoutChanged();
}

} // namespace engine
