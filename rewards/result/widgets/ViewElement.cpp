/*
 * Switches two lists of objects in opposite directions and reads the state back from the first
 * object of the active list.
 */
#include "rewards/result/widgets/ViewElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ViewElement>("ViewElement")
                       .FullName("Quarn.ResultScreen.UI.Widgets.ViewElement")
                       .Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<ViewElement>("ViewElement")
                         .Field("m_activeGameobjects", &ViewElement::m_activeGameobjects)
                         .Field("m_inactiveGameobjects", &ViewElement::m_inactiveGameobjects);

} // namespace

bool ViewElement::IsActive() const {
    // No state is stored in the view. An empty list or an unset first handle reads as inactive,
    // whatever the other objects show.
    return !m_activeGameobjects.empty() && m_activeGameobjects.front() &&
           m_activeGameobjects.front()->ActiveSelf();
}

void ViewElement::SetIsActive(bool active) {
    for (const auto& object : m_activeGameobjects) {
        // Unset entries are skipped, so a gap in either list does not stop the rest from being
        // switched.
        if (object) {
            object->SetActive(active);
        }
    }
    for (const auto& object : m_inactiveGameobjects) {
        if (object) {
            object->SetActive(!active);
        }
    }
}

} // namespace rewards
