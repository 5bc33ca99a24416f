/*
 * Places the model from the widget's data into a 3D slot on show and clears the slot on hide. With
 * no slot, data or model, ShowWidget does no more than the base class does.
 */
#include "rewards/result/widgets/Model3DWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/utils/Layers.h"
#include "ui/objects/UI3DObject.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<Model3DWidget>("Model3DWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.Model3DWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields = engine::FieldRegistration<Model3DWidget>("Model3DWidget")
                         .Field("m_productUI3DObject", &Model3DWidget::m_productUI3DObject);

} // namespace

void Model3DWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    if (!m_productUI3DObject || Data() == nullptr || Data()->Model3d == nullptr) {
        return;
    }
    // Setup gives back the transform of the placed model, or null, in which case there is nothing
    // to switch on.
    if (engine::Transform* placed = m_productUI3DObject->Setup(Data()->Model3d.get())) {
        engine::GameObject& model = placed->GetGameObject();
        model.SetActive(true);
        // The whole hierarchy takes the slot's layer, since cameras select what they draw by layer
        // and children do not inherit it.
        framework::Layers::SetLayerOnAll(model, m_productUI3DObject->GetGameObject().Layer());
    }
}

void Model3DWidget::HideWidget(bool immediate) {
    if (m_productUI3DObject) {
        m_productUI3DObject->ClearModel();
    }
    UiAnimatedWidgetOf::HideWidget(immediate);
}

} // namespace rewards
