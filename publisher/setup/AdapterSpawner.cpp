/*
 * Creates the adapter object from its template when the container runs its initialisers. A missing
 * container, asset database or template is logged as an error and ends the step, so the game
 * carries on without an adapter.
 */
#include "publisher/setup/AdapterSpawner.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/setup/PublisherAppSetup.h"

namespace publisher {

void AdapterSpawner::Initialize() {
    if (TQZXManager::Instance() != nullptr) {
        return;
    }
    // The container is held weakly and may be gone by now; lock() then gives null, which the check
    // below handles together with a missing engine or asset database.
    const std::shared_ptr<engine::DiContainer> container = m_container.lock();
    engine::Engine* running = engine::Engine::Current();
    engine::AssetDatabase* assets =
        running != nullptr ? running->FindSystem<engine::AssetDatabase>() : nullptr;
    if (container == nullptr || assets == nullptr) {
        engine::Log::Error(
            "AdapterSpawner::Initialize: no container or asset database; the game runs without "
            "the publisher adapter");
        return;
    }
    const auto adapterTemplate =
        assets->LoadResource<engine::ObjectTemplate>(PublisherAppSetup::kAdapterResource);
    if (adapterTemplate == nullptr) {
        engine::Log::Error(std::string("AdapterSpawner::Initialize: no template resource '") +
                           PublisherAppSetup::kAdapterResource + "'");
        return;
    }
    engine::GameObject* adapter =
        engine::InstantiateTemplate(*container, *adapterTemplate, {}, engine::InstanceContainer::Given);
    // Instantiation may yield no object, in which case there is nothing to rename.
    if (adapter != nullptr) {
        // One adapter for the whole run: it goes by its own name, not as a copy.
        adapter->SetName(adapterTemplate->Name());
    }
}

} // namespace publisher
