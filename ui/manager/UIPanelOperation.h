/*
 * Bundles the arguments of one panel request into a value that can be stored and passed on; it
 * runs nothing itself. The four constructors are told apart by their number of arguments, and
 * three of them delegate to the first. Nothing checks that the type fits the constructor used, so
 * the code that builds an operation and the code that reads it have to agree on which fields
 * count.
 */
#pragma once

#include "ui/manager/OperationType.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DiContainer;
}

namespace ui {

/// A described panel request that other parts hand around; unset fields stay empty.
struct UIPanelOperation {
    UIPanelOperation(OperationType type, std::string panelId, std::shared_ptr<UIPanelData> data,
                     std::shared_ptr<engine::DiContainer> injectContainer,
                     std::function<void()> completeAction, bool isInstanceAnim)
        : Type(type), PanelId(std::move(panelId)), Data(std::move(data)),
          InjectContainer(std::move(injectContainer)), CompleteAction(std::move(completeAction)),
          IsInstanceAnim(isInstanceAnim) {}
    UIPanelOperation(OperationType type, std::string panelId, std::function<void()> completeAction,
                     bool isInstanceAnim)
        : UIPanelOperation(type, std::move(panelId), nullptr, nullptr, std::move(completeAction),
                           isInstanceAnim) {}
    // The panel to hide comes before the one to show, as in UIManager::ChangePanel. Both are
    // strings, so swapping them still compiles.
    UIPanelOperation(OperationType type, std::string hidePanelId, std::string panelId,
                     std::shared_ptr<UIPanelData> data, std::shared_ptr<engine::DiContainer> injectContainer,
                     std::function<void()> completeAction, bool isInstanceAnim)
        : UIPanelOperation(type, std::move(panelId), std::move(data), std::move(injectContainer),
                           std::move(completeAction), isInstanceAnim) {
        // A delegating constructor cannot also initialize members, so the id is assigned here.
        HidePanelId = std::move(hidePanelId);
    }
    UIPanelOperation(OperationType type, std::string panelId, std::shared_ptr<UIPanelData> data)
        : UIPanelOperation(type, std::move(panelId), std::move(data), nullptr, nullptr, false) {}

    OperationType Type;
    std::string PanelId;
    std::string HidePanelId;
    std::shared_ptr<UIPanelData> Data;
    std::shared_ptr<engine::DiContainer> InjectContainer;
    std::function<void()> CompleteAction;
    bool IsInstanceAnim = false;
};

} // namespace ui
