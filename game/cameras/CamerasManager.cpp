/*
 * Registers the camera holder's type and its two handle fields by name with the engine, so that
 * scene data can fill the handles its inline getters read; no per-frame work happens here.
 */
#include "game/cameras/CamerasManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldRegistration.h"
#include "game/cameras/SilhouetteCamerasManager.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CamerasManager>("CamerasManager").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<CamerasManager>("CamerasManager")
                         .Field("m_gameCamera", &CamerasManager::m_gameCamera)
                         .Field("m_silhouetteCamerasManager", &CamerasManager::m_silhouetteCamerasManager);

} // namespace
} // namespace game
