#include "engine/core/Object.h"

namespace engine {
namespace {

/// Ids only need to be unique, so one counter serves every engine instance.
std::int64_t NextInstanceId() {
    static std::int64_t next = 1;
    return next++;
}

} // namespace

Object::Object() : m_instanceId(NextInstanceId()), m_lifetime(std::make_shared<char>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (object != nullptr && !object->IsDestroyed()) {
        object->RequestDestroy();
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr && !object->IsDestroyed()) {
        object->DestroyNow();
    }
}

} // namespace engine
