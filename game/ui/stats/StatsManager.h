#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class CanvasGroup;
class DiContainer;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace game {

class IStats;
class UIStatsController;

/// The floating name labels of a set of characters: a label is made for each living character that comes
/// into view and goes when it leaves the view, dies or leaves the set.
class StatsManager : public engine::Behaviour, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;

    /// The characters to label, seen through the UI camera; checked at once when the label template is in.
    void Setup(const std::vector<IStats*>& personsControllers, engine::Camera* uiCamera);
    void SetStatsAlpha(float alpha);
    /// Destroys every label and forgets the characters.
    void Dispose();

    /// The label of the character, or null.
    UIStatsController* LabelOf(const IStats& stats) const;
    std::size_t LabelCount() const { return m_visiblePlayersIStatsDictionary.size(); }

    engine::AssetReference m_uiStatsControllerAssetReference;
    engine::Handle<engine::Transform> m_uiStatsParentRectTransform;
    engine::Handle<engine::CanvasGroup> m_statsCanvasGroup;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// A character of the set; one that is a scene component is watched, so a destroyed one is dropped.
    struct Person {
        IStats* stats = nullptr;
        engine::Handle<engine::Component> alive;
        bool tracked = false;
        bool IsGone() const { return tracked && !alive; }
    };

    void StartLoad();
    void CheckVisible();
    void AddLabel(IStats& stats);
    void RemoveLabel(const IStats* stats);

    std::map<const IStats*, engine::Handle<UIStatsController>> m_visiblePlayersIStatsDictionary;
    std::vector<Person> m_personsControllers;
    engine::Handle<engine::Camera> m_uiCamera;
    engine::AssetHandle<engine::ObjectTemplate> m_uiStatsLoadHandler;
    /// Set once the template cannot be had, so a bad address is reported once, not tried every frame.
    bool m_loadFailed = false;
    std::weak_ptr<engine::DiContainer> m_container;
};

} // namespace game
