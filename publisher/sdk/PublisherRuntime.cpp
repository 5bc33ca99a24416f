/*
 * Keeps the publisher layer's shared state on the running engine: settings, device services, the
 * bridge and the table of managers. BehaviourSingleton asks IsQuitting first, then Singleton, and
 * files a new manager with SetSingleton.
 */
#include "publisher/sdk/PublisherRuntime.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace zx {

PublisherRuntime* PublisherRuntime::Current() {
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr) {
        engine::Log::Error("PublisherRuntime::Current: no engine is running");
        return nullptr;
    }
    return &running->System<PublisherRuntime>();
}

PublisherRuntime* PublisherRuntime::Find() {
    engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->FindSystem<PublisherRuntime>() : nullptr;
}

void PublisherRuntime::SetSettings(PublisherSettings settings) {
    m_settings = std::move(settings);
    // The next Bridge() call builds a bridge with the new class names. ADAndroid keeps a reference
    // to the bridge, so settings belong before the first manager is created.
    m_bridge.reset();
}

void PublisherRuntime::SetDevice(const PublisherDevice& device) {
    m_device = device;
    m_sound.SetMixer(device.audio);
}

AndroidBridge& PublisherRuntime::Bridge() {
    // Built on first use, which needs a running engine.
    if (!m_bridge) {
        engine::PlatformBridge& platformBridge = engine::Engine::Current()->System<engine::PlatformBridge>();
        m_bridge = std::make_unique<AndroidBridge>(platformBridge, m_settings.classes);
    }
    return *m_bridge;
}

engine::Component* PublisherRuntime::Singleton(std::type_index type) const {
    const auto found = m_singletons.find(type);
    return found != m_singletons.end() ? found->second.Get() : nullptr;
}

void PublisherRuntime::SetSingleton(std::type_index type, engine::Component* component) {
    m_singletons[type] = engine::Handle<engine::Component>(component);
}

bool PublisherRuntime::IsQuitting(std::type_index type) const {
    const auto found = m_quitting.find(type);
    return found != m_quitting.end() && found->second;
}

void PublisherRuntime::MarkQuitting(std::type_index type) {
    // The mark is not taken back, so a late Instance() call during teardown gets null instead of
    // creating the manager again.
    m_quitting[type] = true;
    m_singletons.erase(type);
}

} // namespace zx
