#pragma once

#include "engine/core/Handle.h"
#include "rewards/result/ResultWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

namespace ui {
class UI3DObject;
}

namespace rewards {

/// A model in a 3D slot of the result panel, on the slot's layer.
class Model3DWidget : public ui::UiAnimatedWidgetOf<ModelData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;
    void HideWidget(bool immediate) override;

    engine::Handle<ui::UI3DObject> m_productUI3DObject;
};

} // namespace rewards
