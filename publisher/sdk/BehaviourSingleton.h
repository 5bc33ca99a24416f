#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "publisher/sdk/PublisherRuntime.h"
#include "publisher/sdk/extend/Log.h"

#include <memory>
#include <string>
#include <typeindex>

namespace zx {

/// Base of the publisher managers: a scene component created on first use, kept across scene
/// loads, forwarding to its platform object I. T names itself with `static constexpr const char*
/// kTypeName` and makes its platform object in `static std::unique_ptr<I> CreatePlatform()`.
template <typename T, typename I>
class BehaviourSingleton : public engine::Behaviour {
public:
    /// The manager, created on first use; null after its object was destroyed.
    static T* Instance() {
        PublisherRuntime* runtime = PublisherRuntime::Current();
        if (runtime == nullptr || runtime->IsQuitting(typeid(T))) {
            return nullptr;
        }
        if (auto* existing = static_cast<T*>(runtime->Singleton(typeid(T)))) {
            return existing;
        }
        T* manager = FindOrCreate();
        if (manager == nullptr) {
            return nullptr;
        }
        runtime->SetSingleton(typeid(T), manager);
        // A manager found in a scene is set up like a created one, so it also has its platform
        // object and outlives scene loads.
        manager->SetUp();
        return manager;
    }

    const std::string& Tag() const { return mTag; }
    /// The platform object every operation forwards to.
    I& Platform() const { return *mInterface; }
    /// Replaces the platform object (a desktop simulator, a test double).
    void SetPlatform(std::unique_ptr<I> platform) {
        if (platform) {
            mInterface = std::move(platform);
        }
    }

protected:
    /// The service's own set-up after the platform object exists.
    virtual void init() {}

    /// Lets the platform side's answers to `method` of this manager reach the entry point.
    void AddEntryPoint(const std::string& method, void (T::*entry)(const std::string&)) {
        engine::Handle<T> self(static_cast<T*>(this));
        PlatformMessages().AddReceiver(T::kTypeName, method, [self, entry](const std::string& text) {
            if (T* manager = self.Get()) {
                (manager->*entry)(text);
            }
        });
    }

    void OnDestroy() override {
        extend::Log::Debug("OnDestroy~~~~~~~");
        if (engine::Engine* running = engine::Engine::Current()) {
            if (auto* bridge = running->FindSystem<engine::PlatformBridge>()) {
                bridge->RemoveReceiver(T::kTypeName);
            }
        }
        if (PublisherRuntime* runtime = PublisherRuntime::Find()) {
            runtime->MarkQuitting(typeid(T));
        }
    }

    std::string mTag;
    std::unique_ptr<I> mInterface;

private:
    static engine::PlatformBridge& PlatformMessages() {
        return engine::Engine::Current()->System<engine::PlatformBridge>();
    }

    static T* FindOrCreate() {
        const auto found = engine::FindObjectsOfType<T>(true);
        if (!found.empty()) {
            if (found.size() >= 2) {
                engine::Log::Error(std::string(extend::Log::Pre) + T::kTypeName + ": More than 1!");
            }
            return found.front();
        }
        const std::string name = T::kTypeName;
        extend::Log::Debug("Instance Name: " + name);
        engine::GameObject* object = engine::GameObject::Find(name);
        if (object == nullptr) {
            object = engine::GameObject::Create(name);
        }
        return object != nullptr ? object->AddComponent<T>() : nullptr;
    }

    void SetUp() {
        mTag = T::kTypeName;
        for (std::size_t at = mTag.find("Manager"); at != std::string::npos; at = mTag.find("Manager")) {
            mTag.erase(at, 7);
        }
        if (!mInterface) {
            extend::Log::Debug("AssemblyCreate " + mTag);
            extend::Log::Debug("AssemblyCreate platform=ANDROID");
            mInterface = T::CreatePlatform();
            mInterface->init();
        }
        init();
        engine::GameObject::DontDestroyOnLoad(GetGameObject());
    }
};

} // namespace zx
