#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "ui/popups/PopupButton.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace zx {

/// The desktop stand-in of the platform's answer dialog: asked to show, it shows nothing, so a
/// simulated request gets no answer. A dialog placed in a scene answers its sure and cancel buttons.
class ResponseDialog final : public engine::Behaviour {
public:
    using Callback = std::function<void(bool sure, const std::string& info)>;

    /// Logs the request and shows nothing; func is never called.
    static void ShowResponseDialog(const std::string& param, const Callback& func);
    void Init() {}

    /// Closes the dialog and answers true (sure) or false (cancel) with its info.
    void OnClick_Sure() { Answer(true); }
    void OnClick_Cancel() { Answer(false); }

    void SetAnswer(std::string info, Callback callBack) {
        m_info = std::move(info);
        m_callBack = std::move(callBack);
    }

    engine::Handle<engine::GameObject> sureBtn;
    engine::Handle<engine::GameObject> cancelBtn;
    engine::Handle<engine::GameObject> title;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(bool sure);

    std::string m_info;
    Callback m_callBack;
    ui::PopupButton m_sureClick;
    ui::PopupButton m_cancelClick;
};

} // namespace zx
