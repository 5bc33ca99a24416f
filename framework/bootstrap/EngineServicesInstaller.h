#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/Installer.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/web/WebClient.h"

#include <memory>

namespace framework {

/// Binds the engine services the executable made (the platform, the web client, the device store, the
/// asset database, the sound mixer, the debug console) into the application-wide context, where the
/// framework's services find them (the screen watcher reads the platform through IDeviceScreen); null
/// ones are left out. With the assets and the mixer it also installs the audio services over the
/// "AudioDatabase" resource, and it always installs the debug switches for the --debug flag.
class EngineServicesInstaller : public engine::Installer {
public:
    EngineServicesInstaller(std::shared_ptr<engine::Platform> platform,
                            std::shared_ptr<engine::WebClient> webClient,
                            std::shared_ptr<engine::KeyValueStore> store = nullptr)
        : m_platform(std::move(platform)), m_webClient(std::move(webClient)), m_store(std::move(store)) {}

    void SetAssets(std::shared_ptr<engine::AssetDatabase> assets) { m_assets = std::move(assets); }
    void SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer) { m_mixer = std::move(mixer); }
    void SetDebugConsole(std::shared_ptr<engine::DebugConsole> console, bool debugFlag) {
        m_debugConsole = std::move(console);
        m_debugFlag = debugFlag;
    }

    void InstallBindings(engine::DiContainer& container) override;

    /// The built-in resource name of the audio database.
    static constexpr const char* kAudioDatabaseResource = "AudioDatabase";

private:
    std::shared_ptr<engine::Platform> m_platform;
    std::shared_ptr<engine::WebClient> m_webClient;
    std::shared_ptr<engine::KeyValueStore> m_store;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::shared_ptr<engine::AudioMixer> m_mixer;
    std::shared_ptr<engine::DebugConsole> m_debugConsole;
    bool m_debugFlag = false;
};

} // namespace framework
