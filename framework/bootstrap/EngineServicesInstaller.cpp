/*
 * Hands ready-made engine services to the container, each only if it was supplied. The setters
 * must be called before InstallBindings, which reads the fields once; a service set afterwards is
 * not bound.
 */
#include "framework/bootstrap/EngineServicesInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/audio/AudioInstaller.h"
#include "framework/debug/DebugInstaller.h"
#include "framework/utils/PlatformDeviceScreen.h"

namespace framework {

void EngineServicesInstaller::InstallBindings(engine::DiContainer& container) {
    if (m_platform) {
        container.Bind<engine::Platform>().FromInstance(m_platform);
        container.Bind<IDeviceScreen>().To<PlatformDeviceScreen>().AsSingle();
    }
    if (m_webClient) {
        container.Bind<engine::WebClient>().FromInstance(m_webClient);
    }
    if (m_store) {
        container.Bind<engine::KeyValueStore>().FromInstance(m_store);
    }
    if (m_assets) {
        container.Bind<engine::AssetDatabase>().FromInstance(m_assets);
    }
    // The audio database is loaded from the assets, so a mixer without them is left unbound too.
    if (m_assets && m_mixer) {
        container.Bind<engine::AudioMixer>().FromInstance(m_mixer);
        AudioInstaller::Install(container, m_assets->LoadResource<AudioDatabase>(kAudioDatabaseResource));
    }
    if (m_debugConsole) {
        container.Bind<engine::DebugConsole>().FromInstance(m_debugConsole);
    }
    // Runs even without a console; the flag is false unless SetDebugConsole changed it.
    DebugInstaller::Install(container, m_debugFlag);
}

} // namespace framework
