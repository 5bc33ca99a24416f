/*
 * Loads a scene by name from two triggers, a menu command and a UI button, which both end in Open.
 * Awake connects them, and the button is optional.
 */
#include "techart/tools/SceneButton.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<SceneButton>("SceneButton").Base<ExtendedBehaviour>();

const engine::FieldRegistration<SceneButton> SceneButton::s_fields =
    engine::FieldRegistration<SceneButton>().Field("scene", &SceneButton::scene);

void SceneButton::Awake() {
    // The label is built once here, so a later change of scene alters what Open loads but not the
    // command's name.
    AddMenuCommand("Open " + scene, [this] { Open(); });
    if (auto* button = GetComponent<engine::Button>()) {
        // The click handler holds a handle instead of this, so a click after this component is
        // gone does nothing.
        button->OnClick.Add([handle = engine::Handle<SceneButton>(this)] {
            if (handle) {
                handle->Open();
            }
        });
    }
}

void SceneButton::Open() {
    engine::Engine* engine = engine::Engine::Current();
    engine::SceneManager* scenes = engine != nullptr ? engine::SceneManager::Of(*engine) : nullptr;
    if (scenes == nullptr) {
        engine::Log::Error("SceneButton: '" + Name() + "' finds no scene manager to open '" + scene + "'");
        return;
    }
    scenes->LoadSceneAsync(scene);
}

} // namespace techart
