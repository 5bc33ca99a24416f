/*
 * Sorts the base cameras, then builds one pass for each and one for each valid overlay in its
 * stack. A pass gathers pointers to the items on layers its camera sees, plus the UI that names
 * the camera by id. The plan points into the frame, so the frame and its lists must stay alive and
 * unchanged while the plan is used.
 */
#include "engine/render/FramePlan.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

template <typename Item>
void Collect(const std::vector<Item>& items, const CameraView& camera, std::vector<const Item*>& into) {
    for (const Item& item : items) {
        if (camera.SeesLayer(item.layer)) {
            into.push_back(&item);
        }
    }
}

const CameraView* FindCamera(const RenderFrame& frame, int id) {
    for (const CameraView& camera : frame.cameras) {
        if (camera.id == id) {
            return &camera;
        }
    }
    return nullptr;
}

} // namespace

FramePlan FramePlan::Make(const RenderFrame& frame) {
    std::vector<const CameraView*> bases;
    for (const CameraView& camera : frame.cameras) {
        if (camera.renderType == CameraRenderType::Base) {
            bases.push_back(&camera);
        }
    }
    // Depth is compared only within a group: screen depth 0, texture depth 5 and screen depth -1
    // come out as texture 5, screen -1, screen 0. Textures are thus drawn before the screen
    // cameras that may show them.
    std::stable_sort(bases.begin(), bases.end(), [](const CameraView* a, const CameraView* b) {
        const bool aTexture = a->targetTexture != nullptr;
        const bool bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) {
            return aTexture;
        }
        return a->depth < b->depth;
    });

    FramePlan plan;
    auto addPass = [&](const CameraView& camera, const CameraView& base) {
        CameraPass pass;
        pass.camera = &camera;
        pass.base = &base;
        Collect(frame.meshes, camera, pass.meshes);
        Collect(frame.cubeBatches, camera, pass.cubeBatches);
        Collect(frame.lines, camera, pass.lines);
        Collect(frame.particles, camera, pass.particles);
        for (const UiPass& ui : frame.ui) {
            if (ui.cameraId == camera.id) {
                pass.ui.push_back(&ui);
            }
        }
        plan.passes.push_back(std::move(pass));
    };
    for (const CameraView* base : bases) {
        addPass(*base, *base);
        for (int overlayId : base->overlayStack) {
            const CameraView* overlay = FindCamera(frame, overlayId);
            // An overlay listed in two stacks gets a pass for each, drawn into that stack's base.
            if (overlay != nullptr && overlay->renderType == CameraRenderType::Overlay) {
                addPass(*overlay, *base);
            }
        }
    }
    for (const UiPass& ui : frame.ui) {
        if (ui.cameraId < 0) {
            plan.screenUi.push_back(&ui);
        }
    }
    return plan;
}

} // namespace engine
