#pragma once

#include <string>

namespace techart {

/// Whether and where merged meshes record each source object's pivot.
struct PivotsSettings {
    /// Write the source's position (in the output's space) on each of its vertices.
    bool Write = false;
    /// The texture channel that receives it.
    int UVIndex = 0;
};

/// What a merge copies besides positions, normals and triangles.
struct BatchSettings {
    bool Colors = false;
    /// Texture set 0.
    bool UV0 = false;
    /// Texture set 1 (needs set 0, as channels are made in order).
    bool UV1 = false;
    PivotsSettings Pivots;

    /// The channel the pivots go to when written: right after the texture sets copied.
    int NextChannel() const { return (UV0 ? 1 : 0) + (UV1 ? 1 : 0); }
    /// True when the channels can be made in order; else false with the reason.
    bool Valid(std::string& error) const;
};

} // namespace techart
