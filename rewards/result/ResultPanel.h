#pragma once

#include "engine/core/Handle.h"
#include "framework/utils/SubscribersContainer.h"
#include "rewards/result/ResultScreenModule.h"
#include "ui/modules/ModuleUiPanel.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace rewards {

/// The result panel: chains of result widgets, side by side; each chain shows its widgets one after
/// another, each once the one before it has hidden, and only those whose record the level's result holds.
/// The widgets hide the panel (the coins once they have landed, or the next button).
class ResultPanel : public ui::UiPanelWithArgs<ResultScreenModule, game::SessionArgs> {
public:
    /// One chain of widgets, in show order.
    struct ResultWidgetQueue {
        std::vector<engine::Handle<ui::UiAnimatedWidget>> m_resultWidgetItems;
    };

    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    /// Decorative rays behind the panel, on while it is shown.
    engine::Handle<engine::RectTransform> m_raysRectTransform;
    std::vector<ResultWidgetQueue> m_resultWidgetQueues;

private:
    void BuildChain(const ResultWidgetQueue& queue);
    void ShowChainWidget(ui::UiAnimatedWidget& widget);
    void HideShownWidgets();

    /// The chain links, keyed by the widget each link waits for.
    framework::SubscribersContainer Subscribers;
};

} // namespace rewards
