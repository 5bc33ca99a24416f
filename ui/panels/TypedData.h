#pragma once

#include "engine/log/Log.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>

namespace ui {

/// The data as T: none for no data; data of another type is logged with the place and gives none.
template <typename T>
std::shared_ptr<T> CastPanelData(const std::shared_ptr<UIPanelData>& data, const std::string& place) {
    if (!data) {
        return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<T>(data);
    if (!typed) {
        engine::Log::Error(place + ": invalid cast of the panel data to the type the panel expects");
    }
    return typed;
}

} // namespace ui
