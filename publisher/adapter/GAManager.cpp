/*
 * Turns error and exception log entries into analytics events. Start initializes the SDK and then
 * adds a log listener, which hands entries to TrackExceptionEvent until OnDestroy removes it. The
 * SDK has to be injected or set before Start, the one place that initializes it.
 */
#include "publisher/adapter/GAManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"

namespace publisher {

namespace {
const auto kType = engine::TypeRegistration<GAManager>("GAManager")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
} // namespace

void GAManager::InjectDependencies(engine::DiContainer& container) {
    // An SDK given earlier through SetSdk stays in place when the container has none.
    if (auto sdk = container.TryResolve<IAnalyticsSdk>()) {
        m_sdk = std::move(sdk);
    }
}

void GAManager::Awake() {
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void GAManager::Start() {
    if (m_sdk) {
        m_sdk->Initialize();
    }
    // The listener holds a handle, not this, so an entry arriving after the component is gone is
    // ignored.
    engine::Handle<GAManager> self(this);
    m_listener = engine::Log::AddListener([self](const engine::LogEntry& entry) {
        if (GAManager* manager = self.Get()) {
            manager->TrackExceptionEvent(entry);
        }
    });
}

void GAManager::OnDestroy() {
    if (m_listener != 0) {
        engine::Log::RemoveListener(m_listener);
    }
}

void GAManager::TrackExceptionEvent(const engine::LogEntry& entry) {
    const bool isError = entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception;
    if (!isError || !m_sdk || m_reporting) {
        return;
    }
    m_reporting = true;
    m_sdk->DesignEvent("Exception");
    m_reporting = false;
}

} // namespace publisher
