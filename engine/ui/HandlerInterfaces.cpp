/*
 * Registers the pointer and drag handler interfaces with the type registry as interfaces, not
 * components. Each static calls the same helper while the program's globals are initialised.
 * Component types then list the interfaces they implement in their own registration, as
 * EventTrigger does.
 */
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

template <typename T>
static TypeRegistration<T> RegisterHandler(const char* name) {
    // The full name is built from the short one, so "IDragHandler" becomes "Engine.IDragHandler".
    return TypeRegistration<T>(name).FullName(std::string("Engine.") + name).AsInterface();
}

static const auto s_down = RegisterHandler<IPointerDownHandler>("IPointerDownHandler");
static const auto s_up = RegisterHandler<IPointerUpHandler>("IPointerUpHandler");
static const auto s_click = RegisterHandler<IPointerClickHandler>("IPointerClickHandler");
static const auto s_enter = RegisterHandler<IPointerEnterHandler>("IPointerEnterHandler");
static const auto s_exit = RegisterHandler<IPointerExitHandler>("IPointerExitHandler");
static const auto s_potentialDrag =
    RegisterHandler<IInitializePotentialDragHandler>("IInitializePotentialDragHandler");
static const auto s_beginDrag = RegisterHandler<IBeginDragHandler>("IBeginDragHandler");
static const auto s_drag = RegisterHandler<IDragHandler>("IDragHandler");
static const auto s_endDrag = RegisterHandler<IEndDragHandler>("IEndDragHandler");

} // namespace engine
