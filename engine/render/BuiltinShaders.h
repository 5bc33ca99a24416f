#pragma once

namespace engine {

/// Names of the shaders every backend draws. Materials naming another shader draw as LitVertexColor
/// (the backend warns once per name).
struct BuiltinShaders {
    /// Vertex colour x "_BaseColor" (else "_Color") x "_MainTex" (else "_BaseMap"), no lighting.
    static constexpr const char* kUnlitColor = "Unlit/Color";
    /// As unlit, lit per vertex by the frame's directional light plus ambient. No shadows.
    static constexpr const char* kLitVertexColor = "Lit/VertexColor";
    /// Instanced unit cubes, lit: colour = mix(instance "ColorStart", material "ColorEnd" (white when
    /// unset), instance "Transition") x "_BaseColor".
    static constexpr const char* kVoxelInstanced = "Voxel/Instanced";
    /// Texture x vertex colour for UI quads, text and sprites.
    static constexpr const char* kUiSprite = "UI/Sprite";
    /// A colour and alpha gradient along the horizontal texture coordinate, from "_Colors" keys
    /// "_Color{k}" at "_ColorTime{k}" and "_Alphas" keys "_Alpha{k}" at "_AlphaTime{k}" (k 0..7, times
    /// ascending), times texture and vertex colour. Works on meshes and UI quads.
    static constexpr const char* kGradient = "Gradient";
    /// For texture blits: draws the source into a part of the target, "_Texture_ST" (x, y) being the
    /// part's centre offset from the target's centre and (z, w) its size, all as fractions of the target;
    /// the source, taken as premultiplied by its alpha (as generated textures are), is tinted by "_Color"
    /// (white when unset) and laid over what is there: result = source x tint + target x (1 - its alpha).
    static constexpr const char* kTextureStamp = "Blit/Stamp";
};

} // namespace engine
