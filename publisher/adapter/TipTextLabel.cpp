/*
 * Writes a tip into the first Text that the child search finds, and registers the component so
 * that it also counts as an ITipLabel.
 */
#include "publisher/adapter/TipTextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace publisher {

namespace {
const auto kType =
    engine::TypeRegistration<TipTextLabel>("TipTextLabel").Base<engine::Behaviour>().Interface<ITipLabel>();
} // namespace

void TipTextLabel::SetTipText(const std::string& text) {
    engine::Text* label = GetComponentInChildren<engine::Text>(true);
    // Without a Text the tip is dropped with a warning that names the object.
    if (label == nullptr) {
        engine::Log::Warning("TipTextLabel::SetTipText: '" + Name() + "' has no Text");
        return;
    }
    label->SetText(text);
}

} // namespace publisher
