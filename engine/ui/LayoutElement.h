#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

/// Overrides the sizes a layout group reads for its object, or takes the object out of the layout.
/// Values below zero leave the property to the other sources.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const { return m_min[0]; }
    void SetMinWidth(float value) { Set(m_min[0], value); }
    float MinHeight() const { return m_min[1]; }
    void SetMinHeight(float value) { Set(m_min[1], value); }
    float PreferredWidth() const { return m_preferred[0]; }
    void SetPreferredWidth(float value) { Set(m_preferred[0], value); }
    float PreferredHeight() const { return m_preferred[1]; }
    void SetPreferredHeight(float value) { Set(m_preferred[1], value); }
    float FlexibleWidth() const { return m_flexible[0]; }
    void SetFlexibleWidth(float value) { Set(m_flexible[0], value); }
    float FlexibleHeight() const { return m_flexible[1]; }
    void SetFlexibleHeight(float value) { Set(m_flexible[1], value); }
    void SetLayoutPriority(int priority);

    LayoutSizes GetLayoutSizes(int axis) const override;
    int LayoutPriority() const override { return m_layoutPriority; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);

    bool m_ignoreLayout = false;
    float m_min[2] = {-1.0f, -1.0f};
    float m_preferred[2] = {-1.0f, -1.0f};
    float m_flexible[2] = {-1.0f, -1.0f};
    int m_layoutPriority = 1;
};

} // namespace engine
