#pragma once

#include "framework/modules/BaseModule.h"
#include "framework/modules/UIPanelData.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace game {

/// The outcome of the last level: won or not, the restarts left, and one data record per result widget.
/// One instance lives in the game core's data model; it is emptied at level start, stamped and fired as a
/// signal at level end so every part adds its widget data, then handed to the result screen.
class SessionArgs : public framework::BaseModule::AbstractArgs {
public:
    bool IsWin = false;
    int RestartsCount = 0;

    const std::vector<std::shared_ptr<framework::UIPanelData>>& WidgetArgs() const { return m_widgetArgs; }

    /// The first record whose class is the type or a base class of it (bases as the type registry knows
    /// them, so widget data registers its base chain).
    std::shared_ptr<framework::UIPanelData> GetWidgetArgs(const std::type_info& targetType) const;
    /// The record GetWidgetArgs(T) finds, when it is a T.
    template <typename T>
    std::shared_ptr<T> GetWidgetArgs() const {
        return std::dynamic_pointer_cast<T>(GetWidgetArgs(typeid(T)));
    }
    /// The record GetWidgetArgs<T>() returns, or a new T appended to the list.
    template <typename T>
    std::shared_ptr<T> GetOrCreateWidgetArgs() {
        if (std::shared_ptr<T> found = GetWidgetArgs<T>()) {
            return found;
        }
        auto created = std::make_shared<T>();
        m_widgetArgs.push_back(created);
        return created;
    }
    void Clear();

private:
    std::vector<std::shared_ptr<framework::UIPanelData>> m_widgetArgs;
};

} // namespace game

namespace game {

/// The payload of the SessionArgs signal (no id): the record itself, which subscribers fill.
using SessionArgsSignal = std::shared_ptr<SessionArgs>;

} // namespace game
