#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"

namespace rendertest {

/// A fixed-size window without vsync and a GL renderer on it, for window tests.
struct TestWindow {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;

    /// No window (reason says why) when the machine has no display or no OpenGL 3.3; then tests skip.
    static TestWindow Open(glm::ivec2 size, std::string& reason) {
        engine::WindowSettings settings;
        settings.width = size.x;
        settings.height = size.y;
        settings.vsync = false;
        settings.resizable = false;
        TestWindow test;
        test.window = engine::Window::Create(settings, &reason);
        if (test.window) {
            test.renderer = engine::GlRenderer::Create();
        }
        return test;
    }
};

} // namespace rendertest
