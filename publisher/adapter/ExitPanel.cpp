/*
 * Asks the platform to quit, or does nothing when no runtime or platform exists; cancel
 * deactivates the panel's own object and leaves time and ads alone.
 */
#include "publisher/adapter/ExitPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "publisher/sdk/PublisherRuntime.h"

namespace publisher {

void ExitPanel::SureClick() {
    const zx::PublisherRuntime* runtime = zx::PublisherRuntime::Find();
    if (runtime != nullptr && runtime->Device().platform != nullptr) {
        runtime->Device().platform->RequestQuit();
    }
}

void ExitPanel::CancleClick() {
    GetGameObject().SetActive(false);
}

} // namespace publisher
