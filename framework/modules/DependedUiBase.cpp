/*
 * Ties one start panel to the lifecycle of a UI part: loading the part loads the panel, and
 * showing or hiding the part does the same to the panel through the injected UiManager. A part
 * without a start panel counts as loaded at once and has nothing to show or hide. Results come
 * back through OnUILoaded and OnUIShowed, guarded against the part having been destroyed
 * meanwhile.
 */
#include "framework/modules/DependedUiBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"

namespace framework {
namespace {

const auto regDependedUiBase = engine::TypeRegistration<DependedUiBase>("DependedUiBase").Base<BaseModule>();
const auto fieldsDependedUiBase =
    engine::FieldRegistration<DependedUiBase>("DependedUiBase")
        .Property<engine::AssetReference>("m_startPanelRef",
                                          [](DependedUiBase& ui, const engine::AssetReference& v) {
                                              // The field holds a general asset reference, so its
                                              // runtime key is used to build the panel reference.
                                              ui.SetStartPanel(PanelAssetReference(v.RuntimeKey()));
                                          });

} // namespace

void DependedUiBase::InjectMembers(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

const engine::TypeInfo& DependedUiBase::BaseClass() const {
    // The result is dereferenced directly, so this relies on the registration above.
    return *engine::TypeRegistry::Instance().Find<DependedUiBase>();
}

void DependedUiBase::OnLoadAssets() {
    const auto panelId = m_startPanelRef.PanelId();
    if (!panelId) {
        OnUILoaded(true);
        return;
    }
    // The callback captures a raw this and may run after the part is gone; the weak lifetime token
    // lets it find out without keeping the part alive.
    std::weak_ptr<void> alive = Lifetime();
    UiManager->LoadPanel(*panelId, [this, alive](bool loaded) {
        if (!alive.expired()) {
            OnUILoaded(loaded);
        }
    });
}

void DependedUiBase::OnShow() {
    const auto panelId = m_startPanelRef.PanelId();
    // Without a panel OnUIShowed is not called, unlike loading, which reports success.
    if (!panelId) {
        return;
    }
    std::weak_ptr<void> alive = Lifetime();
    UiManager->ShowPanel(
        *panelId, CreatePanelData(), Container(),
        [this, alive] {
            if (!alive.expired()) {
                OnUIShowed();
            }
        },
        false);
}

void DependedUiBase::OnHide() {
    if (const auto panelId = m_startPanelRef.PanelId()) {
        UiManager->HidePanel(*panelId, nullptr, false);
    }
}

void DependedUiBase::FollowShowed(bool isShowed) {
    // Skips a repeated value, so Show and Hide run only on a real change.
    if (isShowed == IsShowed().Value()) {
        return;
    }
    if (isShowed) {
        Show(nullptr);
    } else {
        Hide();
    }
}

} // namespace framework
