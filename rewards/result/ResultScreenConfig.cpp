/*
 * Fills the result screen's settings from JSON and turns its steps into log text. Read takes the
 * top-level fields and passes each array entry to ReadItem, which copies one step and reports a
 * bad value under its path, such as m_resultScreenItems/2/m_resultType. Within a step, a missing
 * key leaves the default, and one bad value does not stop the other fields.
 */
#include "rewards/result/ResultScreenConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultScreenConfig>("ResultScreenConfig")
                       .FullName("Quarn.ResultScreen.Configs.ResultScreenConfig")
                       .Base<framework::RemoteConfig>();

// The enumerators run from 0 without gaps, so the last one plus one is the count: UiPanel is 3,
// which gives 4. A type added after UiPanel must take its place here, or ReadItem rejects it.
constexpr int kTypeCount = static_cast<int>(ResultScreenConfig::ResultScreenType::UiPanel) + 1;

void ReadItem(const nlohmann::json& json, const std::string& field, engine::AssetReadContext& context,
              ResultScreenConfig::ResultScreenItem& item) {
    if (!json.is_object()) {
        context.FieldError(field, "must be an object, not " + json.dump());
        return;
    }
    const auto read = [&](const char* name, auto& value) {
        const auto it = json.find(name);
        return it != json.end() && context.ReadValue(*it, field + "/" + name, value);
    };
    // Read as a plain int so that the range is checked before the cast: 3 becomes UiPanel, while 4
    // is reported and the step stays Undefined.
    int type = static_cast<int>(item.m_resultType);
    if (read("m_resultType", type)) {
        if (type >= 0 && type < kTypeCount) {
            item.m_resultType = static_cast<ResultScreenConfig::ResultScreenType>(type);
        } else {
            context.FieldError(field + "/m_resultType",
                               "must be an int from 0 to " + std::to_string(kTypeCount - 1));
        }
    }
    read("m_moduleName", item.m_moduleName);
    read("m_panelReference", item.m_panelReference);
    read("m_onDefeat", item.m_onDefeat);
    read("m_onWin", item.m_onWin);
}

} // namespace

const char* ToString(ResultScreenConfig::ResultScreenType type) {
    switch (type) {
    case ResultScreenConfig::ResultScreenType::Undefined:
        return "Undefined";
    case ResultScreenConfig::ResultScreenType::Result:
        return "Result";
    case ResultScreenConfig::ResultScreenType::Module:
        return "Module";
    case ResultScreenConfig::ResultScreenType::UiPanel:
        return "UiPanel";
    }
    return "Undefined";
}

std::string ResultScreenConfig::ResultScreenItem::ToString() const {
    // The qualifier is needed: inside this member, a bare ToString finds the member itself, which
    // hides the free function.
    std::string text = std::string("[ResultScreenItem m_resultType=") + rewards::ToString(m_resultType);
    if (m_resultType == ResultScreenType::Module) {
        text += " m_moduleName=" + m_moduleName;
    }
    if (m_resultType == ResultScreenType::UiPanel) {
        text += " m_panelReference=" + m_panelReference.ToString();
    }
    return text + "]";
}

void ResultScreenConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_retryTimerSeconds", m_retryTimerSeconds);
    if (const auto items = fields.find("m_resultScreenItems"); items != fields.end()) {
        if (items->is_array()) {
            // A repeated read replaces the earlier steps instead of adding to them.
            m_resultScreenItems.clear();
            for (std::size_t index = 0; index < items->size(); ++index) {
                ResultScreenItem item;
                ReadItem((*items)[index], "m_resultScreenItems/" + std::to_string(index), context, item);
                // An entry that is not an object is still added, as an Undefined step, which the
                // module UI leaves out of its queue.
                m_resultScreenItems.push_back(std::move(item));
            }
        } else {
            context.FieldError("m_resultScreenItems", "must be an array, not " + items->dump());
        }
    }
    context.ReadField(fields, "m_showLosePanelOnLose", m_showLosePanelOnLose);
}

} // namespace rewards
