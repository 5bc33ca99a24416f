#include "framework/audio/AudioInstaller.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/store/KeyValueStore.h"
#include "framework/audio/AudioClipLoader.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/audio/AudioManager.h"

namespace framework {

namespace {
/// The manager on its own object, kept across scene loads. The object owns the component; the container's
/// pointer does not, since the object lives as long as the game.
std::shared_ptr<IAudioManager> CreateAudioManager(engine::DiContainer& container) {
    engine::GameObject* object = engine::GameObject::Create("AudioManager");
    if (object == nullptr) {
        return nullptr;
    }
    engine::GameObject::DontDestroyOnLoad(*object);
    AudioManager* manager = object->AddComponent<AudioManager>();
    container.Inject(*manager);
    return std::shared_ptr<IAudioManager>(std::shared_ptr<void>(), manager);
}
} // namespace

void AudioInstaller::Install(engine::DiContainer& container, std::shared_ptr<AudioDatabase> audioDatabase) {
    if (auto database = container.TryResolve<engine::AssetDatabase>()) {
        AudioClipLoader::RegisterWith(*database);
    }
    if (!audioDatabase) {
        engine::Log::Error("AudioInstaller: Install: no audio database is given; the game plays no sound");
        audioDatabase = std::make_shared<AudioDatabase>();
    }
    container.Bind<IAudioDatabase>().FromInstance(std::static_pointer_cast<IAudioDatabase>(audioDatabase));
    container.BindFactory<PlaySoundCommand::Factory>();
    container.BindFactory<ChangeMusicCommand::Factory>();
    container.Bind<IAudioManager>().FromMethod(&CreateAudioManager).AsSingle().NonLazy();
}

} // namespace framework
