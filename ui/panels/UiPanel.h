/*
 * Adds a typed view of the panel data on top of the untyped base: each override passes the pointer
 * to UIPanel and then keeps the cast result.
 */
#pragma once

#include "ui/panels/TypedData.h"
#include "ui/panels/UIPanel.h"

namespace ui {

/// A panel with data of type T.
template <typename T>
class UiPanel : public UIPanel {
public:
    void Initialize(std::shared_ptr<UIPanelData> data) override {
        UIPanel::Initialize(data);
        m_data = CastPanelData<T>(data, Describe() + ": Initialize");
    }
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override {
        UIPanel::UpdatePanel(data);
        m_data = CastPanelData<T>(data, Describe() + ": UpdatePanel");
    }
    void DeInitialize() override {
        m_data.reset();
        UIPanel::DeInitialize();
    }
    const std::shared_ptr<T>& Data() const { return m_data; }

private:
    // Null before Initialize and after DeInitialize, so readers check it first.
    std::shared_ptr<T> m_data;
};

} // namespace ui
