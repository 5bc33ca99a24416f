/*
 * Drives one name label on the canvas. Setup binds it to a character and puts it straight at its
 * place; after that each FixedUpdate runs FollowStep, which scales the content by depth,
 * recomputes the target when something it depends on has moved, and glides towards it. Messages
 * take a separate path: ShowMessage queues them until their template is loaded, PopMessage shows
 * one from the pool, and OnMessageFinished returns it there. The character is held by plain
 * pointer, so FollowStep checks its handle before reading it.
 */
#include "game/ui/stats/UIStatsController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/SmoothDamp.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/IStats.h"
#include "game/ui/stats/UIStatsMessage.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<UIStatsController>("UIStatsController").Base<engine::Behaviour>();
const auto kFields =
    engine::FieldRegistration<UIStatsController>("UIStatsController")
        .Field("m_contentRectTransform", &UIStatsController::m_contentRectTransform)
        .Field("m_nicknameText", &UIStatsController::m_nicknameText)
        .Field("m_playerViewportPositionZ", &UIStatsController::m_playerViewportPositionZ)
        .Field("m_flagImage", &UIStatsController::m_flagImage)
        .Field("m_flagSprites", &UIStatsController::m_flagSprites)
        .Field("m_uiStatsMessageTemplate", &UIStatsController::m_uiStatsMessageTemplate)
        .Field("m_smoothTargetLocalPositionTime", &UIStatsController::m_smoothTargetLocalPositionTime);

// Compared with a squared distance: 1e-10 stands for a gap of 0.00001 canvas units.
constexpr float kArrived = 1e-10f;

// The step is 0 when no engine is running.
float FixedStep() {
    const engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().FixedDeltaTime() : 0.0f;
}

} // namespace

void UIStatsController::Setup(IStats& stats, engine::Camera* uiCamera) {
    m_cachedStats = &stats;
    auto* component = dynamic_cast<engine::Component*>(&stats);
    m_statsAlive = component;
    // Remembers whether the handle means anything: for a character that is not a component the
    // handle is empty from the start, and must not be read as destroyed.
    m_statsTracked = component != nullptr;
    m_cachedParentCamera = uiCamera;
    if (engine::Text* nickname = m_nicknameText.Get()) {
        nickname->SetText(stats.Nickname());
    }
    if (engine::Image* flag = m_flagImage.Get()) {
        const std::string sprite = FlagSprite(stats.GetCountryCode());
        // A country without a sprite hides the flag object, so a label set up again does not keep
        // the former flag.
        flag->GetGameObject().SetActive(!sprite.empty());
        if (!sprite.empty()) {
            flag->SetSprite(sprite, flag->SpriteSize());
        }
    }
    // The remembered inputs are filled in before the first step, so that it sees no change and
    // keeps the target computed here.
    m_lastViewportPosition = stats.GetViewportPosition();
    m_lastStatsPosition = stats.GetGlobalPosition();
    m_lastParentMatrix = ParentMatrix();
    m_targetLocalPosition = TargetLocalPosition(m_lastViewportPosition);
    m_smoothTargetLocalPositionVelocity = glm::vec2(0.0f);
    // Jumps to the target instead of gliding from wherever the template stood. The step of 0 that
    // follows is there for the scale and the nickname's visibility; the position has already
    // arrived.
    GetTransform().SetLocalPosition(glm::vec3(m_targetLocalPosition, 0.0f));
    FollowStep(0.0f);
}

// Compares only the part after the last slash, and exactly: code "us" matches "flags/us" but not
// "flags/US" or "flags/us_small". The first match wins, and an empty result means no flag.
std::string UIStatsController::FlagSprite(const std::string& countryCode) const {
    for (const std::string& sprite : m_flagSprites) {
        const std::size_t slash = sprite.find_last_of('/');
        if (sprite.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, countryCode) == 0) {
            return sprite;
        }
    }
    return {};
}

glm::vec2 UIStatsController::TargetLocalPosition(const glm::vec3& viewport) const {
    // A canvas lies in the screen's pixels whatever camera draws it: the viewport point becomes the pixel
    // of the UI camera's screen (of the character's own camera without one).
    const engine::Camera* uiCamera = m_cachedParentCamera.Get();
    glm::vec3 world(0.0f);
    if (uiCamera != nullptr) {
        // Viewport coordinates are fractions of the screen: (0.5, 0.25) on 1920 by 1080 becomes
        // pixel (960, 270), which is then converted into the parent's local space.
        world = glm::vec3(glm::vec2(viewport) * uiCamera->PixelSize(), 0.0f);
    } else if (m_cachedStats != nullptr) {
        world = glm::vec3(glm::vec2(m_cachedStats->GetScreenPosition()), 0.0f);
    }
    const engine::Transform* parent = GetTransform().Parent();
    return glm::vec2(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

glm::mat4 UIStatsController::ParentMatrix() const {
    const engine::Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->LocalToWorldMatrix() : glm::mat4(1.0f);
}

void UIStatsController::FixedUpdate() {
    FollowStep(FixedStep());
}

void UIStatsController::FollowStep(float deltaTime) {
    IStats* stats = m_cachedStats;
    // The order matters: the handle is tested before IsActive, which would otherwise be called on
    // a destroyed character.
    if (stats == nullptr || (m_statsTracked && !m_statsAlive) || !stats->IsActive()) {
        return;
    }
    const glm::vec3 viewport = stats->GetViewportPosition();
    // Behind the camera there is no usable screen place, so the label stays where it was until the
    // character is in front again.
    if (viewport.z < 0.0f) {
        return;
    }
    // Depth 0 passes the test above and is excluded here because it would divide by zero. With the
    // default 4.45, a character at depth 8.9 gets scale 0.5 and one at 2.225 gets scale 2.
    if (engine::Transform* content = m_contentRectTransform.Get(); content != nullptr && viewport.z > 0.0f) {
        content->SetLocalScale(glm::vec3(m_playerViewportPositionZ / viewport.z));
    }
    const glm::vec3 global = stats->GetGlobalPosition();
    // A character not placed yet stands at the origin: its name waits until it is.
    if (engine::Text* nickname = m_nicknameText.Get()) {
        nickname->GetGameObject().SetActive(global != glm::vec3(0.0f));
    }
    const glm::mat4 parentMatrix = ParentMatrix();
    // The parent's matrix counts as well as the character's position: the target is in the
    // parent's space, so it goes stale when the parent moves or scales under a character standing
    // still.
    if (viewport != m_lastViewportPosition || global != m_lastStatsPosition ||
        parentMatrix != m_lastParentMatrix) {
        m_targetLocalPosition = TargetLocalPosition(viewport);
        m_lastViewportPosition = viewport;
        m_lastStatsPosition = global;
        m_lastParentMatrix = parentMatrix;
    }
    engine::Transform& self = GetTransform();
    const glm::vec2 local(self.LocalPosition());
    const glm::vec2 offset = local - m_targetLocalPosition;
    if (glm::dot(offset, offset) < kArrived) {
        return;
    }
    // The velocity is a member because the smoothing carries it from one step to the next; a fresh
    // one each time would restart the glide at every step.
    const glm::vec2 next =
        engine::SmoothDamp(local, m_targetLocalPosition, m_smoothTargetLocalPositionVelocity,
                           m_smoothTargetLocalPositionTime, deltaTime);
    self.SetLocalPosition(glm::vec3(next, 0.0f));
}

// Takes one of three ways: with the template loaded the message pops at once, during the load it
// only joins the queue, and the first call queues it and starts the load. The queue keeps the
// order of the calls.
void UIStatsController::ShowMessage(const std::string& message) {
    if (m_messageLoad.IsDone()) {
        PopMessage(message);
        return;
    }
    m_pendingMessages.push_back(message);
    if (m_messageLoad.IsValid()) {
        return;
    }
    if (!m_uiStatsMessageTemplate.RuntimeKeyIsValid()) {
        engine::Log::Error("ERROR: UIStatsController: ShowMessage: '" + Name() + "' has no message template");
        m_pendingMessages.clear();
        return;
    }
    engine::AssetReference load = m_uiStatsMessageTemplate; // copies share one load
    m_messageLoad = load.LoadAssetAsync<engine::ObjectTemplate>();
    m_messageLoad.Completed().Add(
        [self = engine::Handle<UIStatsController>(this)](const engine::AssetOperationHandle&) {
            if (!self) {
                return;
            }
            // The queue is moved into a local first, so a message added while these pop cannot
            // disturb the loop.
            const std::vector<std::string> pending = std::move(self->m_pendingMessages);
            self->m_pendingMessages.clear();
            for (const std::string& text : pending) {
                self->PopMessage(text);
            }
        });
}

void UIStatsController::PopMessage(const std::string& message) {
    const std::shared_ptr<engine::ObjectTemplate> messageTemplate = m_messageLoad.Result();
    // Messages hang beside the label, not under it: each starts at the label's current position
    // and does not follow it or take its scale afterwards.
    engine::Transform* parent = GetTransform().Parent();
    if (messageTemplate == nullptr) {
        engine::Log::Error("ERROR: UIStatsController: ShowMessage: the message template of '" + Name() +
                           "' did not load");
        return;
    }
    engine::GameObject* object =
        m_uiStatsMessagePool.Pop([messageTemplate, parent] { return messageTemplate->Instantiate(parent); });
    auto* shown = object != nullptr ? object->GetComponent<UIStatsMessage>() : nullptr;
    if (shown == nullptr) {
        return;
    }
    object->GetTransform().SetParent(parent, false);
    object->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    // Added before Show, so the end of the animation cannot be missed, and through a handle, since
    // the message is not a child of the label and may outlive it.
    shown->EventAnimationShowFinished.Add(
        [self = engine::Handle<UIStatsController>(this)](UIStatsMessage& done) {
            if (self) {
                self->OnMessageFinished(done);
            }
        });
    shown->Show(message);
    object->SetActive(true);
}

void UIStatsController::OnMessageFinished(UIStatsMessage& message) {
    // A handler is added at every pop. Without this, a reused message would still carry the old
    // one and be pushed into the pool twice.
    message.EventAnimationShowFinished.Clear();
    m_uiStatsMessagePool.Push(&message.GetGameObject());
}

void UIStatsController::OnDestroy() {
    m_pendingMessages.clear();
    // A controller that never showed a message never loaded its template.
    if (m_messageLoad.IsValid()) {
        m_messageLoad.Release();
    }
}

} // namespace game
