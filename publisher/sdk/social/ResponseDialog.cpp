/*
 * Registers the dialog and its object fields with the engine by name and leads both buttons to one
 * answer path. Awake binds the clicks and OnDestroy releases them. A click runs Answer, which
 * destroys the dialog's object and passes the stored info to the callback.
 */
#include "publisher/sdk/social/ResponseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Button.h"
#include "publisher/sdk/extend/Log.h"

namespace zx {

namespace {
const auto kType = engine::TypeRegistration<ResponseDialog>("ResponseDialog").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<ResponseDialog>("ResponseDialog")
                         .Field("sureBtn", &ResponseDialog::sureBtn)
                         .Field("cancelBtn", &ResponseDialog::cancelBtn)
                         .Field("title", &ResponseDialog::title);

// An empty handle gives null instead of being dereferenced.
engine::Button* ButtonOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}
} // namespace

void ResponseDialog::Awake() {
    m_sureClick.Bind(ButtonOf(sureBtn), [this] { OnClick_Sure(); });
    m_cancelClick.Bind(ButtonOf(cancelBtn), [this] { OnClick_Cancel(); });
}

void ResponseDialog::OnDestroy() {
    // The click handlers capture this, so they must not outlive the component.
    m_sureClick.Unbind();
    m_cancelClick.Unbind();
}

void ResponseDialog::ShowResponseDialog(const std::string& param, const Callback&) {
    extend::Log::Debug("ResponseDialog: no dialog on this platform for '" + param + "'");
}

void ResponseDialog::Answer(bool sure) {
    engine::GameObject::Destroy(&GetGameObject());
    // A dialog nobody asked an answer of closes without one.
    if (Callback callBack = std::exchange(m_callBack, nullptr)) {
        // The exchange has already emptied m_callBack, so a second Answer, even one made inside
        // this call, finds nothing to invoke.
        callBack(sure, m_info);
    }
}

} // namespace zx
