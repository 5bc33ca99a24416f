/*
 * Keeps a map from characters to their floating labels in step with a given set of characters.
 * Setup replaces the set and Update repeats the check each frame, starting the load of the label
 * template if there is none yet. Each check compares the map with the set: it adds labels for
 * living characters in view, and removes those of characters that died, left the view or are no
 * longer in the set. The map is keyed by address, so a label can still be found and removed after
 * its character was destroyed.
 */
#include "game/ui/stats/StatsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/IStats.h"
#include "game/characters/SpawnTemplate.h"
#include "game/ui/stats/UIStatsController.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<StatsManager>("StatsManager")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<StatsManager>("StatsManager")
        .Field("m_uiStatsControllerAssetReference", &StatsManager::m_uiStatsControllerAssetReference)
        .Field("m_uiStatsParentRectTransform", &StatsManager::m_uiStatsParentRectTransform)
        .Field("m_statsCanvasGroup", &StatsManager::m_statsCanvasGroup);

/// A little outside the view still counts as in it, so a label does not flicker at the edge.
constexpr float kViewMargin = 0.1f;

bool InView(const glm::vec3& viewport) {
    return viewport.z > 0.0f && viewport.x > -kViewMargin && viewport.x < 1.0f + kViewMargin &&
           viewport.y > -kViewMargin && viewport.y < 1.0f + kViewMargin;
}

bool OutOfView(const glm::vec3& viewport) {
    return viewport.z < 0.0f || viewport.x < -kViewMargin || viewport.x > 1.0f + kViewMargin ||
           viewport.y < -kViewMargin || viewport.y > 1.0f + kViewMargin;
}

} // namespace

void StatsManager::InjectDependencies(engine::DiContainer& container) {
    m_container = container.weak_from_this();
}

// Labels already up are not cleared here: the next check keeps those whose characters are also in
// the new set and removes the rest. A kept label goes on using the camera it was set up with,
// since uiCamera is handed over only when a label is made.
void StatsManager::Setup(const std::vector<IStats*>& personsControllers, engine::Camera* uiCamera) {
    m_personsControllers.clear();
    for (IStats* stats : personsControllers) {
        if (stats == nullptr) {
            continue;
        }
        // Characters that are not scene components cannot be watched, so their owner must keep
        // them alive for as long as they are in the set.
        auto* component = dynamic_cast<engine::Component*>(stats);
        m_personsControllers.push_back(
            {stats, engine::Handle<engine::Component>(component), component != nullptr});
    }
    m_uiCamera = uiCamera;
    if (m_uiStatsLoadHandler.IsDone()) {
        CheckVisible();
    } else {
        StartLoad();
    }
}

// Starts one load at most: a valid handle means it is running or done, and m_loadFailed stops
// Update from trying again every frame.
void StatsManager::StartLoad() {
    if (m_uiStatsLoadHandler.IsValid() || m_loadFailed) {
        return;
    }
    if (!m_uiStatsControllerAssetReference.RuntimeKeyIsValid()) {
        engine::Log::Error("ERROR: StatsManager: '" + Name() +
                           "' has no label template; no labels are shown");
        m_loadFailed = true;
        return;
    }
    engine::AssetReference load = m_uiStatsControllerAssetReference; // copies share one load
    m_uiStatsLoadHandler = load.LoadAssetAsync<engine::ObjectTemplate>();
    if (!m_uiStatsLoadHandler.IsValid()) {
        m_loadFailed = true;
        return;
    }
    // The load may finish after this manager is destroyed, hence the handle instead of a plain
    // this.
    m_uiStatsLoadHandler.Completed().Add(
        [self = engine::Handle<StatsManager>(this)](const engine::AssetOperationHandle&) {
            if (self) {
                self->CheckVisible();
            }
        });
}

void StatsManager::Update() {
    if (!m_uiStatsLoadHandler.IsValid()) {
        StartLoad();
    } else if (m_uiStatsLoadHandler.IsDone()) {
        CheckVisible();
    }
}

void StatsManager::CheckVisible() {
    // An empty set alone is not enough to stop: labels may remain from the previous set and must
    // still be removed.
    if (m_personsControllers.empty() && m_visiblePlayersIStatsDictionary.empty()) {
        return;
    }
    if (m_uiStatsLoadHandler.IsDone() && m_uiStatsLoadHandler.Result() == nullptr && !m_loadFailed) {
        engine::Log::Error("ERROR: StatsManager: the label template '" +
                           m_uiStatsControllerAssetReference.RuntimeKey() +
                           "' did not load; no labels are shown");
        m_loadFailed = true;
    }
    // Starts with every labelled character; the loop strikes off those still in the set, and
    // whatever remains loses its label. With labels on A, B and C and a set of A and an inactive
    // B, only C is left over. The addresses are copied out because RemoveLabel erases from the
    // map, which would break a loop running over it.
    std::vector<const IStats*> leftovers;
    for (const auto& [stats, label] : m_visiblePlayersIStatsDictionary) {
        leftovers.push_back(stats);
    }
    for (const Person& person : m_personsControllers) {
        // A destroyed character is skipped before its pointer is read. It is therefore not struck
        // off the leftovers, and its label goes at the end.
        if (person.IsGone()) {
            continue;
        }
        IStats& stats = *person.stats;
        // Must come before the IsActive test, or an inactive character would count as a leftover
        // and lose its label.
        leftovers.erase(std::remove(leftovers.begin(), leftovers.end(), &stats), leftovers.end());
        // An inactive character keeps whatever label it has.
        if (!stats.IsActive()) {
            continue;
        }
        const glm::vec3 viewport = stats.GetViewportPosition();
        const bool labelled = m_visiblePlayersIStatsDictionary.count(&stats) != 0;
        if (!labelled && InView(viewport) && stats.IsAlive()) {
            AddLabel(stats);
        } else if (labelled && (OutOfView(viewport) || !stats.IsAlive())) {
            RemoveLabel(&stats);
        }
    }
    for (const IStats* stats : leftovers) {
        RemoveLabel(stats);
    }
}

void StatsManager::AddLabel(IStats& stats) {
    const std::shared_ptr<engine::ObjectTemplate> label =
        m_uiStatsLoadHandler.IsDone() ? m_uiStatsLoadHandler.Result() : nullptr;
    if (label == nullptr) {
        return;
    }
    engine::GameObject* instance =
        SpawnTemplate(m_container.lock(), *label, m_uiStatsParentRectTransform.Get());
    auto* controller = instance != nullptr ? instance->GetComponent<UIStatsController>() : nullptr;
    if (controller == nullptr) {
        engine::Log::Error("ERROR: StatsManager: the label template '" +
                           m_uiStatsControllerAssetReference.RuntimeKey() + "' has no UIStatsController");
        if (instance != nullptr) {
            engine::Object::Destroy(instance);
        }
        m_loadFailed = true;
        m_personsControllers.clear();
        return;
    }
    // Setup fills in the name and puts the label at its character's place, so this is done before
    // the label is activated.
    controller->Setup(stats, m_uiCamera.Get());
    instance->SetActive(true);
    m_visiblePlayersIStatsDictionary[&stats] = controller;
}

void StatsManager::RemoveLabel(const IStats* stats) {
    const auto it = m_visiblePlayersIStatsDictionary.find(stats);
    if (it == m_visiblePlayersIStatsDictionary.end()) {
        return;
    }
    // The label may already have been destroyed elsewhere; its map entry is erased all the same.
    if (UIStatsController* label = it->second.Get()) {
        // Deactivated first, so that the label disappears without depending on when Destroy takes
        // effect.
        label->GetGameObject().SetActive(false);
        engine::Object::Destroy(&label->GetGameObject());
    }
    m_visiblePlayersIStatsDictionary.erase(it);
}

UIStatsController* StatsManager::LabelOf(const IStats& stats) const {
    const auto it = m_visiblePlayersIStatsDictionary.find(&stats);
    return it != m_visiblePlayersIStatsDictionary.end() ? it->second.Get() : nullptr;
}

void StatsManager::SetStatsAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_statsCanvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void StatsManager::Dispose() {
    // RemoveLabel erases the entry it is given, so the loop takes the first one anew each time and
    // ends when the map is empty.
    while (!m_visiblePlayersIStatsDictionary.empty()) {
        RemoveLabel(m_visiblePlayersIStatsDictionary.begin()->first);
    }
    // Forgotten too: the next frame's check would label them again while the owner hides.
    m_personsControllers.clear();
}

void StatsManager::OnDestroy() {
    // The labels made from the template go before the template's load is released.
    Dispose();
    if (m_uiStatsLoadHandler.IsValid()) {
        m_uiStatsLoadHandler.Release();
    }
}

} // namespace game
