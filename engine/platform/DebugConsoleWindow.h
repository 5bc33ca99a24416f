#pragma once

namespace engine {

class DebugConsole;

/// Draws the debug console's options as an ImGui window: one collapsible section per
/// category, pinned options first, each drawn by its kind. Call inside an ImGui frame.
void DrawDebugConsoleWindow(DebugConsole& console);

} // namespace engine
