#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;
class UiSystem;

/// How a canvas reaches the screen. Both modes lay the canvas out in screen pixels (world x, y = pixel);
/// a camera canvas is drawn by its camera at the plane distance, which the renderer reads.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// The root of a UI tree: a root canvas is fitted to the screen (through its CanvasScaler) and is drawn
/// and hit-tested in its sorting order. A nested canvas draws with its parent unless it overrides sorting.
/// Its object must have a RectTransform.
class Canvas : public Behaviour {
public:
    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    /// The camera of a camera canvas, opaque to the UI (the renderer owns cameras); null draws as overlay.
    void* WorldCamera() const { return m_worldCamera; }
    void SetWorldCamera(void* camera) { m_worldCamera = camera; }
    /// Distance in front of the camera at which a camera canvas is drawn.
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }

    /// Higher orders draw later, above, and get hits first.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// A nested canvas with this set sorts on its own sorting order instead of its parent's.
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }

    /// No enabled canvas on an ancestor.
    bool IsRootCanvas() const;
    /// Sorts on its own: a root canvas, or a nested one overriding sorting.
    bool IsSortingCanvas() const { return m_overrideSorting || IsRootCanvas(); }
    /// The canvas this one sorts with: itself when sorting on its own, else its parent's.
    const Canvas& SortingCanvas() const;
    /// The topmost enabled canvas at or above this one; its render mode and camera apply to all below.
    const Canvas& RootCanvas() const;
    /// The order it draws and is hit-tested in, the sorting canvas's.
    int EffectiveSortingOrder() const { return SortingCanvas().m_sortingOrder; }
    /// Canvas units to screen pixels, as last fitted (1 for nested canvases: they inherit the scale).
    float ScaleFactor() const { return m_scaleFactor; }

    /// The object's rect transform; null (logged) when it has a plain transform.
    RectTransform* GetRectTransform() const;
    /// Sizes and places a root canvas over the whole screen at its scaler's scale.
    void FitToScreen(glm::vec2 screenSize);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    /// The UI system this canvas joined while enabled.
    UiSystem* m_system = nullptr;
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    void* m_worldCamera = nullptr;
    float m_planeDistance = 100.0f;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.0f;
};

} // namespace engine
