/*
 * Reads a list of named handle positions from JSON and looks them up by name. Read builds a new
 * list and swaps it in at the end, so pointers returned by GetDummyControllerPosition last only
 * until the list is replaced.
 */
#include "game/characters/handles/DummyPositionConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
const auto kType =
    engine::TypeRegistration<DummyPositionConfig>("DummyPositionConfig").Base<engine::ConfigAsset>();
}

const DummyPositionConfig::DummyControllerPositionItem*
DummyPositionConfig::GetDummyControllerPosition(const std::string& dummyControllerName) const {
    for (const DummyControllerPositionItem& item : m_dummyControllerPositions) {
        // The match is exact, including case; of duplicate names the first wins, though the others
        // still count in the list's size.
        if (item.DummyControllerName == dummyControllerName) {
            return &item;
        }
    }
    return nullptr;
}

void DummyPositionConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    const auto list = fields.find("m_dummyControllerPositions");
    // An absent field keeps the current positions, whereas an empty array clears them.
    if (list == fields.end()) {
        return;
    }
    if (!list->is_array()) {
        context.FieldError("m_dummyControllerPositions", "must be an array, not " + list->dump());
        return;
    }
    std::vector<DummyControllerPositionItem> items;
    for (std::size_t index = 0; index < list->size(); ++index) {
        const std::string field = "m_dummyControllerPositions/" + std::to_string(index);
        const nlohmann::json& entry = (*list)[index];
        DummyControllerPositionItem item;
        std::vector<float> position;
        if (!context.ReadField(entry, "DummyControllerName", item.DummyControllerName) ||
            !context.ReadField(entry, "Position", position) || position.size() != 3) {
            // A bad entry is reported and skipped while the rest load: if the second of three has
            // two numbers, the error names m_dummyControllerPositions/1 and two items are stored.
            context.FieldError(field, "needs a DummyControllerName and a Position [x, y, z]");
            continue;
        }
        item.Position = {position[0], position[1], position[2]};
        items.push_back(std::move(item));
    }
    m_dummyControllerPositions = std::move(items);
}

} // namespace game
