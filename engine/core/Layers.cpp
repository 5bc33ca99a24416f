/*
 * Keeps one process-wide table of layer names, indexed by layer number, and answers lookups in
 * both directions by reading it. Define and ResetToBuiltIn change that table, so later lookups and
 * masks see the new names.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {
namespace {

/// Layers below this index belong to the engine.
constexpr int kFirstGameLayer = 8;

using LayerNames = std::array<std::string, Layers::kCount>;

LayerNames BuiltInNames() {
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

/// Project-wide configuration written at start-up, like the type registry.
LayerNames& Names() {
    static LayerNames names = BuiltInNames();
    return names;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // unnamed slot, index 3 in the built-in table.
    if (name.empty()) {
        return -1;
    }
    const LayerNames& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

bool Layers::Define(int layer, std::string name) {
    if (layer < kFirstGameLayer || layer >= kCount || name.empty()) {
        Log::Error("Layers::Define(" + std::to_string(layer) + ", '" + name +
                   "'): game layers are 8..31 and need a name");
        return false;
    }
    const int existing = NameToLayer(name);
    // Finding the name on the same layer is fine, so repeating a definition succeeds. A different
    // name replaces the layer's old one.
    if (existing >= 0 && existing != layer) {
        Log::Error("Layers::Define(" + std::to_string(layer) + ", '" + name + "'): the name is layer " +
                   std::to_string(existing) + " already");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        // An unknown name gives -1, which MaskOf turns into 0. "Water" and "UI" give 16 | 32 = 48.
        mask |= MaskOf(NameToLayer(name));
    }
    return mask;
}

void Layers::ResetToBuiltIn() {
    Names() = BuiltInNames();
}

} // namespace engine
