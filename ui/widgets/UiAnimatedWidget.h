#pragma once

#include "engine/core/Behaviour.h"
#include "engine/rx/ReactiveProperty.h"
#include "ui/panels/TypedData.h"
#include "ui/panels/UIPanelAnimator.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <typeinfo>

namespace ui {

/// A piece of a panel that shows and hides itself with one animator driver and tells observers whether
/// it is shown.
class UiAnimatedWidget : public engine::Behaviour {
public:
    /// The result data type this widget needs; none for the untyped base.
    virtual const std::type_info* RequiredPanelDataType() const { return nullptr; }
    virtual void ShowWidget(std::shared_ptr<UIPanelData> widgetData, bool immediate);
    virtual void HideWidget(bool immediate);

    const engine::ReactiveProperty<bool>& IsShowed() const { return m_isShowed; }
    const std::shared_ptr<UIPanelData>& BaseData() const { return m_baseData; }

    UIPanelAnimator m_uiPanelAnimator;

protected:
    /// "ClassName on 'object' (panel 'id')" for log messages.
    std::string Describe(const char* className) const;

private:
    engine::ReactiveProperty<bool> m_isShowed{false};
    std::shared_ptr<UIPanelData> m_baseData;
};

/// A widget with data of type T.
template <typename T>
class UiAnimatedWidgetOf : public UiAnimatedWidget {
public:
    const std::type_info* RequiredPanelDataType() const override { return &typeid(T); }
    void ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) override {
        UiAnimatedWidget::ShowWidget(data, immediate);
        m_data = CastPanelData<T>(data, Describe("UiAnimatedWidget") + ": ShowWidget");
    }
    /// Kept after a hide; only BaseData is cleared.
    const std::shared_ptr<T>& Data() const { return m_data; }

private:
    std::shared_ptr<T> m_data;
};

} // namespace ui
