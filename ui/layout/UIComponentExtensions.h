#pragma once

#include "engine/core/Handle.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/IObservable.h"
#include "engine/ui/Text.h"

#include <string>

namespace ui {

/// Bindings of UI components to reactive values.
class UIComponentExtensions {
public:
    /// Each value of the source becomes the label's text while the subscription lasts.
    static engine::Disposable SubscribeToText(const engine::IObservable<std::string>& source,
                                              engine::Text* text) {
        const engine::Handle<engine::Text> label(text);
        return source.Subscribe([label](const std::string& value) {
            if (engine::Text* live = label.Get()) {
                live->SetText(value);
            }
        });
    }
};

} // namespace ui
