#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/di/TypeName.h"

namespace framework {

/// Base of scene components of which one lives at a time: a later one destroys its own object at once;
/// the first is renamed after T, made a root and kept across scene loads.
template <typename T>
class RootSingletonManager : public engine::Behaviour {
public:
    static T* Instance() { return s_instance.Get(); }
    static void SetInstance(T* instance) { s_instance = instance; }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (s_instance && s_instance.Get() != self) {
            engine::Object::Destroy(&GetGameObject());
            return;
        }
        GetGameObject().SetName(engine::SimpleTypeName<T>());
        s_instance = self;
        engine::GameObject::DontDestroyOnLoad(GetGameObject());
    }

private:
    static inline engine::Handle<T> s_instance;
};

} // namespace framework
