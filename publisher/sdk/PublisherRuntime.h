#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/extend/Sound.h"
#include "publisher/sdk/extend/TimerTask.h"
#include "publisher/sdk/extend/XML.h"

#include <map>
#include <memory>
#include <typeindex>

namespace engine {
class AudioMixer;
class Component;
class InputSystem;
class KeyValueStore;
class Platform;
} // namespace engine

namespace zx {

/// The device services the publisher layer uses; any may be null (then that part does nothing).
struct PublisherDevice {
    engine::Platform* platform = nullptr;
    engine::InputSystem* input = nullptr;
    engine::AudioMixer* audio = nullptr;
    engine::KeyValueStore* store = nullptr;
};

/// Settings of the publisher layer.
struct PublisherSettings {
    BridgeClasses classes;
    /// Real seconds a rewarded video may take to answer before it counts as failed.
    float adAnswerTimeoutSeconds = 60.0f;
    /// The application key that signs requests to the publisher's servers; supplied by the
    /// build's settings, never built in.
    std::string signingKey;
};

/// The publisher layer's state for one engine: the managers, the bridge, the timed tasks and the
/// ad sound guard. Lives as an engine system, so a test's engine takes it away with it.
class PublisherRuntime final : public engine::FrameSystem {
public:
    /// The live engine's runtime, created on first use; null (logged) without an engine.
    static PublisherRuntime* Current();
    /// The live engine's runtime when it has one; never creates it (for teardown paths).
    static PublisherRuntime* Find();

    void SetSettings(PublisherSettings settings);
    const PublisherSettings& Settings() const { return m_settings; }
    void SetDevice(const PublisherDevice& device);
    const PublisherDevice& Device() const { return m_device; }

    AndroidBridge& Bridge();
    extend::TimerTask& Tasks() { return m_tasks; }
    extend::Sound& SoundGuard() { return m_sound; }
    /// The package's XML files read so far.
    extend::XML& Xml() { return m_xml; }

    /// The manager of a type, while its object lives.
    engine::Component* Singleton(std::type_index type) const;
    void SetSingleton(std::type_index type, engine::Component* component);
    /// Once a manager's object was destroyed, its type answers no manager any more.
    bool IsQuitting(std::type_index type) const;
    void MarkQuitting(std::type_index type);

private:
    PublisherSettings m_settings;
    PublisherDevice m_device;
    std::unique_ptr<AndroidBridge> m_bridge;
    extend::TimerTask m_tasks;
    extend::Sound m_sound;
    extend::XML m_xml;
    std::map<std::type_index, engine::Handle<engine::Component>> m_singletons;
    std::map<std::type_index, bool> m_quitting;
};

} // namespace zx
