/*
 * Loads the promotion list bundled with the game and parses it with Root::FromText, the same
 * parser the platform's answer goes through, so callers handle both sources alike.
 */
#include "publisher/sdk/xyx/BuiltInPromotionList.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "publisher/sdk/extend/Log.h"

namespace zx {

std::optional<Root> BuiltInPromotionList::Read() {
    engine::Engine* running = engine::Engine::Current();
    engine::AssetDatabase* assets =
        running != nullptr ? running->FindSystem<engine::AssetDatabase>() : nullptr;
    const std::shared_ptr<engine::TextAsset> text =
        assets != nullptr ? assets->LoadResource<engine::TextAsset>(kResourceName) : nullptr;
    // A null text also covers having no running engine or no asset database, so this one check
    // handles all three cases.
    if (text == nullptr) {
        engine::Log::Warning(std::string(extend::Log::Pre) +
                             "BuiltInPromotionList::Read: no text resource '" + kResourceName + "'");
        return std::nullopt;
    }
    return Root::FromText(text->Text(), "BuiltInPromotionList::Read");
}

} // namespace zx
