#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 object layers by name. Built in: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
/// "Water" 4, "UI" 5; a game names its own layers (8 and up) once at start-up with Define.
class Layers {
public:
    static constexpr int kCount = 32;

    /// The layer's index, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    /// The layer's name; empty for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    /// Names a layer; refused (logged) for an index outside 0..31, a built-in layer or an empty name.
    static bool Define(int layer, std::string name);
    /// A bit mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t MaskOf(int layer) {
        return layer >= 0 && layer < kCount ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
    /// Forgets the layers the game defined (tests start from the built-in table).
    static void ResetToBuiltIn();
};

} // namespace engine
