/*
 * Picks the way a template is instantiated: through the container when the pointer holds one,
 * otherwise by the template alone, as when a caller's weak pointer has expired.
 */
#include "game/characters/SpawnTemplate.h"

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"

namespace game {

engine::GameObject* SpawnTemplate(const std::shared_ptr<engine::DiContainer>& container,
                                  const engine::ObjectTemplate& objectTemplate, engine::Transform* parent) {
    return container ? engine::InstantiateTemplate(*container, objectTemplate, parent)
                     : objectTemplate.Instantiate(parent);
}

} // namespace game
