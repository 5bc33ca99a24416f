/*
 * Turns each configured queue into a chain of widgets in which the hiding of one shows the next.
 * Showing the panel first hides leftover widgets, then filters each queue by the records in the
 * session arguments, links the remaining widgets and shows the first. The links live in the shared
 * subscriber container, which hiding the panel empties.
 */
#include "rewards/result/ResultPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/RectTransform.h"
#include "game/loop/SessionArgs.h"
#include "rewards/result/ObjectActive.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultPanel>("ResultPanel")
                       .FullName("Quarn.ResultScreen.UI.ResultPanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kQueueFields =
    engine::FieldRegistration<ResultPanel::ResultWidgetQueue>("ResultPanel.ResultWidgetQueue")
        .Field("m_resultWidgetItems", &ResultPanel::ResultWidgetQueue::m_resultWidgetItems);
const auto kFields = engine::FieldRegistration<ResultPanel>("ResultPanel")
                         .Field("m_raysRectTransform", &ResultPanel::m_raysRectTransform)
                         .Field("m_resultWidgetQueues", &ResultPanel::m_resultWidgetQueues);

} // namespace

void ResultPanel::ShowPanel(bool showInstance) {
    UiPanelWithArgs::ShowPanel(showInstance);
    SetObjectActive(m_raysRectTransform, true);
    HideShownWidgets();
    for (const ResultWidgetQueue& queue : m_resultWidgetQueues) {
        BuildChain(queue);
    }
}

void ResultPanel::HidePanel(bool hideInstance) {
    // The links go first: hiding the widgets while they were still subscribed would make each
    // hidden widget show the next one in its chain.
    Subscribers.FreeAllSubscribers();
    HideShownWidgets();
    SetObjectActive(m_raysRectTransform, false);
    UiPanelWithArgs::HidePanel(hideInstance);
}

void ResultPanel::BuildChain(const ResultWidgetQueue& queue) {
    const std::shared_ptr<game::SessionArgs> args = Args();
    std::vector<engine::Handle<ui::UiAnimatedWidget>> chain;
    for (const engine::Handle<ui::UiAnimatedWidget>& widget : queue.m_resultWidgetItems) {
        if (!widget) {
            continue;
        }
        const std::type_info* required = widget->RequiredPanelDataType();
        // A widget that names no data type joins the chain regardless; one that names a type needs
        // a matching record in the arguments.
        if (required == nullptr || (args != nullptr && args->GetWidgetArgs(*required) != nullptr)) {
            chain.push_back(widget);
        }
    }
    // Links join the filtered widgets, not the configured ones: if the second of three has no
    // record, the third waits directly for the first.
    for (std::size_t index = 1; index < chain.size(); ++index) {
        // The handles are copied into the callback because the chain vector is gone once this
        // method returns.
        const engine::Handle<ui::UiAnimatedWidget> previous = chain[index - 1];
        const engine::Handle<ui::UiAnimatedWidget> next = chain[index];
        // The shown state is handed to a new subscriber at once: only a later change counts.
        auto subscribing = std::make_shared<bool>(true);
        Subscribers.Subscribe(
            previous->IsShowed(),
            [this, previous, next, subscribing](const bool& isShowed) {
                if (*subscribing || isShowed) {
                    return;
                }
                // Each link serves once; if the earlier widget is shown and hidden again later, it
                // does not start the next one a second time.
                Subscribers.FreeSubscribers(previous.Get());
                if (next) {
                    ShowChainWidget(*next);
                }
            },
            previous.Get());
        *subscribing = false;
        // Waiting widgets stay inactive until their turn, which also keeps the hiding pass from
        // touching them.
        next->GetGameObject().SetActive(false);
    }
    // The first widget is shown only after all links exist, so even one that hides immediately
    // passes the turn on. A chain left empty by the filter shows nothing.
    if (!chain.empty()) {
        ShowChainWidget(*chain.front());
    }
}

void ResultPanel::ShowChainWidget(ui::UiAnimatedWidget& widget) {
    widget.GetGameObject().SetActive(true);
    const std::shared_ptr<game::SessionArgs> args = Args();
    const std::type_info* required = widget.RequiredPanelDataType();
    // Null data is passed to a widget that names no data type.
    widget.ShowWidget(required != nullptr && args != nullptr ? args->GetWidgetArgs(*required) : nullptr,
                      false);
}

void ResultPanel::HideShownWidgets() {
    for (const ResultWidgetQueue& queue : m_resultWidgetQueues) {
        for (const engine::Handle<ui::UiAnimatedWidget>& widget : queue.m_resultWidgetItems) {
            if (widget && widget->GetGameObject().ActiveSelf()) {
                widget->HideWidget(true);
            }
        }
    }
}

} // namespace rewards
