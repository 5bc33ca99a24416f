#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

/// One camera's part of a frame: what it draws and where.
struct CameraPass {
    const CameraView* camera = nullptr;
    /// The base camera whose target and viewport the pass draws into (the camera itself for a base).
    const CameraView* base = nullptr;
    std::vector<const MeshDraw*> meshes;
    std::vector<const InstancedCubeBatch*> cubeBatches;
    std::vector<const LineStrip*> lines;
    std::vector<const ParticleBatch*> particles;
    std::vector<const UiPass*> ui;
};

/// The order a frame is drawn in, shared by every backend: base cameras that draw into textures
/// first, then those of the screen, each set by increasing depth (ties keep list order); after each
/// base its overlay stack in stack order. Overlays not in a stack, and stack ids naming no overlay
/// camera, are not drawn, nor UI of a camera that is not drawn. Screen UI (a negative camera id)
/// comes last.
struct FramePlan {
    std::vector<CameraPass> passes;
    std::vector<const UiPass*> screenUi;

    static FramePlan Make(const RenderFrame& frame);
};

} // namespace engine
