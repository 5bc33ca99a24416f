/*
 * Draws the debug options afresh each frame and writes edits straight back to them.
 * DrawDebugConsoleWindow walks the pinned options first, then the open categories, and passes each
 * option to DrawOption. That function reads the current value, shows the widget for the option's
 * kind and calls SetValue or Press when the user acts. The pin button beside it changes the
 * console's pinned set.
 */
#include "engine/platform/DebugConsoleWindow.h"

#include <array>
#include <string>

#include <imgui.h>

#include "engine/debug/DebugConsole.h"
#include "engine/debug/DebugOption.h"

namespace engine {
namespace {

void DrawOption(DebugConsole& console, DebugOption& option) {
    // The option's address scopes the widget IDs, so different options may share a name, and their
    // identical pin buttons stay distinct.
    ImGui::PushID(&option);
    const DebugValue value = option.Value();
    const char* label = option.Name().c_str();
    // Buttons are never greyed out, even when the option is read-only.
    if (option.IsReadOnly() && option.Kind() != DebugOptionKind::Button) {
        ImGui::BeginDisabled();
    }
    switch (option.Kind()) {
    case DebugOptionKind::Bool: {
        bool v = std::get<bool>(value);
        if (ImGui::Checkbox(label, &v)) {
            option.SetValue(v);
        }
        break;
    }
    case DebugOptionKind::Int: {
        int v = std::get<int>(value);
        if (ImGui::InputInt(label, &v)) {
            option.SetValue(v);
        }
        break;
    }
    case DebugOptionKind::Float: {
        float v = std::get<float>(value);
        if (ImGui::InputFloat(label, &v)) {
            option.SetValue(v);
        }
        break;
    }
    case DebugOptionKind::String: {
        std::array<char, 256> buffer{};
        const std::string& text = std::get<std::string>(value);
        // std::string::copy adds no terminator; the zeroed buffer and the limit of 255 characters
        // provide it.
        text.copy(buffer.data(), buffer.size() - 1);
        // The option changes only on Enter, not on each keystroke.
        if (ImGui::InputText(label, buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue)) {
            option.SetValue(std::string(buffer.data()));
        }
        break;
    }
    case DebugOptionKind::Enum: {
        const int current = std::get<int>(value);
        const auto& names = option.EnumNames();
        // An index outside the names shows "?" instead of reading past the list.
        const char* shown = current >= 0 && current < static_cast<int>(names.size())
                                ? names[static_cast<std::size_t>(current)].c_str()
                                : "?";
        if (ImGui::BeginCombo(label, shown)) {
            for (int i = 0; i < static_cast<int>(names.size()); ++i) {
                if (ImGui::Selectable(names[static_cast<std::size_t>(i)].c_str(), i == current)) {
                    option.SetValue(i);
                }
            }
            // ImGui allows EndCombo only after a BeginCombo that returned true.
            ImGui::EndCombo();
        }
        break;
    }
    case DebugOptionKind::Button:
        if (ImGui::Button(label)) {
            option.Press();
        }
        break;
    }
    // The same test as above pairs each BeginDisabled with its EndDisabled. Closing here leaves
    // the pin button usable for read-only options.
    if (option.IsReadOnly() && option.Kind() != DebugOptionKind::Button) {
        ImGui::EndDisabled();
    }
    ImGui::SameLine();
    if (ImGui::SmallButton(option.IsPinned() ? "unpin" : "pin")) {
        option.IsPinned() ? console.Unpin(option) : console.Pin(option);
    }
    ImGui::PopID();
}

} // namespace

void DrawDebugConsoleWindow(DebugConsole& console) {
    if (!console.Enabled()) {
        return;
    }
    ImGui::SetNextWindowSize(ImVec2(300.0f, 220.0f), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Debug")) {
        // ImGui needs End even when Begin returns false, as it does for a collapsed window.
        ImGui::End();
        return;
    }
    bool anyPinned = false;
    for (DebugOption* option : console.ListedOptions()) {
        if (option->IsPinned()) {
            anyPinned = true;
            DrawOption(console, *option);
        }
    }
    if (anyPinned) {
        ImGui::Separator();
    }
    for (const std::string& category : console.Categories()) {
        if (ImGui::CollapsingHeader(category.c_str())) {
            for (DebugOption* option : console.OptionsIn(category)) {
                DrawOption(console, *option);
            }
        }
    }
    ImGui::End();
}

} // namespace engine
