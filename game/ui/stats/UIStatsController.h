#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/pools/SceneObjectPool.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class ObjectTemplate;
class Text;
class Transform;
} // namespace engine

namespace game {

class IStats;
class UIStatsMessage;

/// One floating name label: the character's nickname and flag over it on the UI canvas. It glides to the
/// character's screen place at every physics step, grows and shrinks with the character's distance, and
/// can pop short messages.
class UIStatsController : public engine::Behaviour {
public:
    /// Follows the character through the UI camera (none: an overlay canvas in screen pixels).
    void Setup(IStats& stats, engine::Camera* uiCamera);
    /// Pops the message over the label; the message goes back to the pool when its animation ends.
    void ShowMessage(const std::string& message);

    IStats* Stats() const { return m_cachedStats; }
    /// The sprite of the country's flag among the flag sprites (the key whose last part is the code).
    std::string FlagSprite(const std::string& countryCode) const;

    /// The part that grows and shrinks with the distance.
    engine::Handle<engine::Transform> m_contentRectTransform;
    engine::Handle<engine::Text> m_nicknameText;
    /// The viewport depth at which the content has its own size.
    float m_playerViewportPositionZ = 4.45f;
    engine::Handle<engine::Image> m_flagImage;
    std::vector<std::string> m_flagSprites;
    /// The message template, loaded by address when the first message pops.
    engine::AssetReference m_uiStatsMessageTemplate;
    float m_smoothTargetLocalPositionTime = 0.01f;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void FollowStep(float deltaTime);
    glm::vec2 TargetLocalPosition(const glm::vec3& viewport) const;
    glm::mat4 ParentMatrix() const;
    void PopMessage(const std::string& message);
    void OnMessageFinished(UIStatsMessage& message);

    framework::SceneObjectPool<int> m_uiStatsMessagePool;
    engine::Handle<engine::Camera> m_cachedParentCamera;
    IStats* m_cachedStats = nullptr;
    /// The character as a scene component, so a destroyed one is never read.
    engine::Handle<engine::Component> m_statsAlive;
    bool m_statsTracked = false;
    glm::vec3 m_lastViewportPosition{0.0f};
    glm::vec3 m_lastStatsPosition{0.0f};
    /// The label parent's placement the target was computed in: the home panel's show animation scales it
    /// while its labels are set up, and a target kept from then would stay off its character.
    glm::mat4 m_lastParentMatrix{1.0f};
    glm::vec2 m_targetLocalPosition{0.0f};
    glm::vec2 m_smoothTargetLocalPositionVelocity{0.0f};
    engine::AssetHandle<engine::ObjectTemplate> m_messageLoad;
    /// Messages asked for before their template arrived.
    std::vector<std::string> m_pendingMessages;
};

} // namespace game
