/*
 * Draws a RenderFrame with OpenGL: the screen is cleared, texture commands run, each camera pass
 * of the frame plan is drawn, and the screen UI goes on top. Within a pass the order is shadow
 * map, opaque meshes, cubes, transparent meshes, lines, particles and the camera's UI, and each
 * step relies on the GL state set before it. The pass's shadow state is worked out first and
 * steers which programs the draws pick. Draw calls are counted across the whole frame. Create must
 * have succeeded, and its GL context must be current for every call.
 */
#include "engine/render/gl/GlRenderer.h"

#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/gl/GlMaterialUniforms.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

// The texture for particle batches that bring none: white all over, with only the alpha falling
// off towards the rim.
std::shared_ptr<Texture2D> MakeSoftDot() {
    constexpr int kSize = 32;
    auto dot = std::make_shared<Texture2D>(kSize, kSize, Color32(255, 255, 255, 0));
    dot->name = "SoftDot";
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1..1 across the texture. Pixel (16, 16) lies about 0.044 from
            // the middle, so its falloff is 0.956 and its alpha 232; the corner pixel lies about
            // 1.37 away and is clamped to 0.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float falloff = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            dot->SetPixel(x, y,
                          Color32(255, 255, 255, static_cast<std::uint8_t>(255.0f * falloff * falloff)));
        }
    }
    dot->Apply();
    return dot;
}

// glClear ignores the viewport but obeys the scissor, so both get the same rectangle; otherwise a
// camera covering part of its target would clear all of it.
void SetViewportAndScissor(const Rect& rect) {
    const auto x = static_cast<GLint>(std::lround(rect.x));
    const auto y = static_cast<GLint>(std::lround(rect.y));
    const auto w = static_cast<GLsizei>(std::lround(rect.width));
    const auto h = static_cast<GLsizei>(std::lround(rect.height));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

} // namespace

// Needs a current GL context. Returns null, with the GL objects made so far released, when the
// version is too old or Init fails.
std::unique_ptr<GlRenderer> GlRenderer::Create() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // 3.3 becomes 33 and 4.1 becomes 41, while 3.2 gives 32 and is refused. Contexts before 3.0 do
    // not know these queries and leave both values at 0, which is refused too.
    if (major * 10 + minor < 33) {
        Log::Error("GlRenderer::Create: OpenGL " + std::to_string(major) + "." + std::to_string(minor) +
                   " is older than the 3.3 the renderer needs");
        return nullptr;
    }
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->Init()) {
        return nullptr;
    }
    return renderer;
}

bool GlRenderer::Init() {
    // The first flag of MeshVertex goes with the instanced voxel programs and that of MeshFragment
    // with the gradient; the second flag of both goes with the shadowed variants. The chain stops
    // at the first failure.
    if (!m_mesh.Build(BuiltinShaders::kLitVertexColor, GlShaderSources::MeshVertex(false, false),
                      GlShaderSources::MeshFragment(false, false)) ||
        !m_meshShadowed.Build(std::string(BuiltinShaders::kLitVertexColor) + " (shadowed)",
                              GlShaderSources::MeshVertex(false, true),
                              GlShaderSources::MeshFragment(false, true)) ||
        !m_meshGradient.Build(BuiltinShaders::kGradient, GlShaderSources::MeshVertex(false, false),
                              GlShaderSources::MeshFragment(true, false)) ||
        !m_voxel.Build(BuiltinShaders::kVoxelInstanced, GlShaderSources::MeshVertex(true, false),
                       GlShaderSources::MeshFragment(false, false)) ||
        !m_voxelShadowed.Build(std::string(BuiltinShaders::kVoxelInstanced) + " (shadowed)",
                               GlShaderSources::MeshVertex(true, true),
                               GlShaderSources::MeshFragment(false, true)) ||
        !m_shadowMap.Init() || !m_ui.Init()) {
        return false;
    }
    // The shadow map has a unit of its own: a comparison sampler may not share one with a colour sampler.
    for (GlProgram* program : {&m_mesh, &m_meshShadowed, &m_meshGradient, &m_voxel, &m_voxelShadowed}) {
        // Sampler units are stored in the program, so setting them once is enough, but glUniform1i
        // writes to the program in use, hence the Use call. Programs without one of the samplers
        // ignore it.
        program->Use();
        glUniform1i(program->Uniform("uMainTex"), 0);
        glUniform1i(program->Uniform("uShadowMap"), 1);
    }
    glUseProgram(0);
    m_stream = std::make_unique<GlStreamMesh>();
    m_softDot = MakeSoftDot();

    // One buffer serves all batches drawn by DrawCubes: the vertex arrays refer to it by name and
    // UploadInstances refills it before each draw.
    glGenBuffers(1, &m_instanceBuffer);
    return true;
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &m_instanceBuffer);
}

// Made once per mesh and kept in its data. It joins the mesh's own vertices, read per vertex, with
// the shared instance buffer, read per cube.
GLuint GlRenderer::InstancedArray(GlMeshData& mesh) {
    if (mesh.instancedVertexArray != 0) {
        return mesh.instancedVertexArray;
    }
    glGenVertexArrays(1, &mesh.instancedVertexArray);
    glBindVertexArray(mesh.instancedVertexArray);
    // An attribute pointer captures whichever buffer is bound to GL_ARRAY_BUFFER at that moment,
    // so the mesh's buffer is bound for its attributes and the instance buffer only afterwards.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    GlMeshVertex::BindAttributes();
    // This binding is stored in the vertex array itself, so it must be made while the array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(CubeInstance));
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    // A matrix takes four attribute slots, one per column: slots 4 to 7 at byte offsets 0, 16, 32
    // and 48 from `world`. The divisor of 1 moves them on once per cube instead of once per
    // vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              offset(offsetof(CubeInstance, world) + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(4 + column, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(CubeInstance, color)));
    glVertexAttribDivisor(8, 1);
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, stride, offset(offsetof(CubeInstance, transition)));
    glVertexAttribDivisor(9, 1);
    // Unbound so that a later element buffer binding does not change this array.
    glBindVertexArray(0);
    return mesh.instancedVertexArray;
}

void GlRenderer::Render(const RenderFrame& frame, glm::ivec2 screenSize) {
    m_cache.Flush();
    m_drawCalls = 0;
    m_screenSize = screenSize;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor test and the depth mask, and DrawPass leaves the scissor test on,
    // so both are reset before the whole screen is cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDepthMask(GL_TRUE);
    glClearColor(frame.screenClear.r, frame.screenClear.g, frame.screenClear.b, frame.screenClear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Runs before the cameras, so materials that sample these textures see this frame's content.
    RunTextureCommands(frame.textureCommands);
    const FramePlan plan = FramePlan::Make(frame);
    for (const CameraPass& pass : plan.passes) {
        DrawPass(frame, pass);
    }
    // The last pass may have drawn into a render texture, so the screen is bound again for the
    // overlay UI.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_drawCalls += m_ui.Draw(
        plan.screenUi, Rect(0.0f, 0.0f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)),
        m_cache);
}

void GlRenderer::RunTextureCommands(const std::vector<TextureCommand>& commands) {
    for (const TextureCommand& command : commands) {
        const GlTargetData* target = command.target ? m_cache.Target(*command.target) : nullptr;
        if (target == nullptr) {
            continue;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        const glm::vec2 size(command.target->Size());
        const Rect whole(0.0f, 0.0f, size.x, size.y);
        const bool stamp =
            command.material && command.material->ShaderName() == BuiltinShaders::kTextureStamp;
        // A copy without a source clears the target to Color::Clear, while a stamp without a
        // source falls through to the next test.
        if (command.kind == TextureCommand::Kind::Clear || (!command.source && !stamp)) {
            glDisable(GL_SCISSOR_TEST);
            glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
            const Color c = command.kind == TextureCommand::Kind::Clear ? command.color : Color::Clear;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        // Only a stamp gets this far without a source; it leaves the target as it is.
        if (!command.source) {
            continue;
        }
        // Copies and stamps are drawn as a single UI quad. A copy covers the whole target and
        // replaces what was there; a stamp is blended over it.
        UiQuad quad;
        quad.rect = whole;
        quad.texture = command.source.get();
        if (stamp) {
            const glm::vec4 st =
                command.material->GetVector("_Texture_ST", glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
            // x and y shift the centre from the middle of the target and z and w give the size,
            // all as fractions of the target. On 256 by 256, (0.25, 0, 0.5, 0.5) gives a 128 by
            // 128 quad at (128, 64); the default (0, 0, 1, 1) covers everything.
            quad.rect = Rect((0.5f + st.x - st.z * 0.5f) * size.x, (0.5f + st.y - st.w * 0.5f) * size.y,
                             st.z * size.x, st.w * size.y);
            // The source is premultiplied; the tint is not, so it is premultiplied here.
            const Color tint = command.material->GetColor("_Color", Color::White);
            quad.color = Color(tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
        }
        UiPass pass;
        pass.items.emplace_back(quad);
        m_drawCalls += m_ui.Draw({&pass}, whole, m_cache,
                                 stamp ? GlUiPainter::Blend::Premultiplied : GlUiPainter::Blend::Replace);
    }
}

void GlRenderer::DrawPass(const RenderFrame& frame, const CameraPass& pass) {
    const CameraView& camera = *pass.camera;
    const CameraView& base = *pass.base;
    // Cleared first, so a pass without a shadow map does not use the matrix of the pass before it.
    m_passShadow = PassShadow{};
    // The shadow map comes before the target is bound and the viewport set, since it is drawn into
    // a texture with a size of its own. If it cannot be drawn, the pass goes on without shadows.
    if (const auto shadow =
            ShadowProjection::ForPass(frame, pass, glm::vec2(m_screenSize), m_shadowMap.Size());
        shadow && DrawShadowMap(frame, pass, *shadow)) {
        // Depth in [-1, 1] to texture coordinates and compared depth in [0, 1].
        const glm::mat4 toTexture =
            glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
        m_passShadow.on = true;
        m_passShadow.matrix = toTexture * shadow->viewProjection;
        // Follows the size of a shadow texel: a wider light view or a smaller map gives a larger
        // offset. An orthographicSize of 20 on a 2048 map gives 60 / 2048, about 0.029.
        m_passShadow.normalOffset =
            3.0f * shadow->light.orthographicSize / static_cast<float>(m_shadowMap.Size());
        m_passShadow.origin = camera.position;
        m_passShadow.axis = camera.Forward();
        m_passShadow.distance = shadow->distance;
    }
    if (base.targetTexture) {
        const GlTargetData* target = m_cache.Target(*base.targetTexture);
        if (target == nullptr) {
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // An overlay draws into its base camera's target, through its own viewport rect.
    const glm::vec2 size = base.TargetSize(glm::vec2(m_screenSize));
    // The camera's viewport is in fractions of the target: (0.5, 0, 0.5, 1) on 1080 by 1920 gives
    // a 540 by 1920 rect at x 540.
    const Rect pixels(camera.viewport.x * size.x, camera.viewport.y * size.y, camera.viewport.width * size.x,
                      camera.viewport.height * size.y);
    // Also keeps the aspect ratio further down from dividing by zero.
    if (pixels.width < 1.0f || pixels.height < 1.0f) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    SetViewportAndScissor(pixels);
    // The depth clear does nothing while depth writes are off, so they are turned on before it.
    glDepthMask(GL_TRUE);
    // An overlay clears only depth, whatever its own setting says: it keeps the colours its base
    // camera drew, yet nothing of the base can hide it. The base camera is recognised by its
    // address.
    const CameraClear clear = &camera == &base ? camera.clear : CameraClear::DepthOnly;
    if (clear == CameraClear::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const glm::mat4 viewProjection =
        camera.ProjectionMatrix(pixels.width / pixels.height) * camera.ViewMatrix();
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn later at exactly the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise in the engine's left-handed axes.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Opaque meshes and cubes go first with depth writes on, so that the transparent meshes are
    // tested against finished depth.
    for (const MeshDraw* draw : pass.meshes) {
        if (!MaterialLook::IsTransparent(draw->material)) {
            DrawMesh(frame, *draw, viewProjection);
        }
    }
    for (const InstancedCubeBatch* batch : pass.cubeBatches) {
        DrawCubes(frame, *batch, viewProjection);
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: alpha 0.5 drawn over 0
    // stores 0.5, where the colour factors would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque surfaces still hide transparent ones, but transparent
    // ones do not hide each other. They blend in the order of pass.meshes.
    glDepthMask(GL_FALSE);
    for (const MeshDraw* draw : pass.meshes) {
        if (MaterialLook::IsTransparent(draw->material)) {
            DrawMesh(frame, *draw, viewProjection);
        }
    }
    // Lines and particles are flat strips and quads whose winding is not controlled, so neither
    // side is culled.
    glDisable(GL_CULL_FACE);
    DrawLines(pass, viewProjection);
    DrawParticles(pass, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (!pass.ui.empty()) {
        m_drawCalls += m_ui.Draw(pass.ui, pixels, m_cache);
    }
}

// Picks the program for a mesh and tells whether it is lit. The gradient program is returned only
// for a real material, and DrawMesh relies on that when it dereferences the material.
GlProgram& GlRenderer::ProgramFor(const Material* material, bool& lit) {
    lit = true;
    if (material == nullptr) {
        return m_passShadow.on ? m_meshShadowed : m_mesh;
    }
    const std::string& shader = material->ShaderName();
    if (shader == BuiltinShaders::kGradient) {
        lit = false;
        return m_meshGradient;
    }
    // Unlit materials share the plain mesh program, with lighting switched off through `uLit`, and
    // take no shadows.
    if (shader == BuiltinShaders::kUnlitColor || shader == BuiltinShaders::kUiSprite) {
        lit = false;
        return m_mesh;
    }
    // insert reports true only for a name not yet in the set, so each unknown shader is logged
    // once. The known name is compared first and never enters the set.
    if (shader != BuiltinShaders::kLitVertexColor && m_warnedShaders.insert(shader).second) {
        Log::Warning("GlRenderer: material '" + material->name + "' names the unknown shader '" + shader +
                     "'; it is drawn lit with vertex colours");
    }
    // Transparent meshes are lit without receiving shadows, even when the pass has a shadow map.
    return m_passShadow.on && !MaterialLook::IsTransparent(material) ? m_meshShadowed : m_mesh;
}

void GlRenderer::ApplyLight(GlProgram& program, const RenderFrame& frame, bool lit) {
    // Set on every draw because one program serves lit and unlit meshes, and a uniform keeps its
    // value from the draw before.
    glUniform1i(program.Uniform("uLit"), lit ? 1 : 0);
    if (!lit) {
        return;
    }
    const float length = glm::length(frame.light.direction);
    // A direction of almost no length falls back to straight down instead of being divided by
    // zero.
    const glm::vec3 direction =
        length > 1e-6f ? frame.light.direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
    // Intensity is folded into the colour, so 0.5 at intensity 2 reaches the shader as 1.0.
    const glm::vec3 color =
        glm::vec3(frame.light.color.r, frame.light.color.g, frame.light.color.b) * frame.light.intensity;
    const glm::vec3 ambient(frame.settings.ambient.r, frame.settings.ambient.g, frame.settings.ambient.b);
    glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(color));
    glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
    // The shadow uniforms are only needed by the two shadowed programs, which ProgramFor and
    // DrawCubes pick only while m_passShadow is on.
    if (&program != &m_meshShadowed && &program != &m_voxelShadowed) {
        return;
    }
    glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(m_passShadow.matrix));
    glUniform1f(program.Uniform("uShadowNormalOffset"), m_passShadow.normalOffset);
    glUniform1f(program.Uniform("uShadowStrength"), frame.light.shadowStrength);
    glUniform3fv(program.Uniform("uShadowOrigin"), 1, glm::value_ptr(m_passShadow.origin));
    glUniform3fv(program.Uniform("uShadowAxis"), 1, glm::value_ptr(m_passShadow.axis));
    glUniform1f(program.Uniform("uShadowDistance"), m_passShadow.distance);
}

void GlRenderer::DrawMesh(const RenderFrame& frame, const MeshDraw& draw, const glm::mat4& viewProjection) {
    if (draw.mesh == nullptr || draw.mesh->Vertices().empty()) {
        return;
    }
    const Color baseColor = MaterialLook::BaseColor(draw.material);
    if (baseColor.a <= 0.0f) {
        // Fully transparent: the game hides meshes this way and nothing would show.
        return;
    }
    bool lit = true;
    GlProgram& program = ProgramFor(draw.material, lit);
    program.Use();
    ApplyLight(program, frame, lit);
    if (&program == &m_meshGradient) {
        GlMaterialUniforms::ApplyGradient(program, *draw.material);
    }
    glUniformMatrix4fv(program.Uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(draw.world));
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Passing the address of `r` relies on Color holding r, g, b and a as four floats in a row.
    glUniform4fv(program.Uniform("uBaseColor"), 1, &baseColor.r);
    ApplyMask(program, draw.material);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_cache.Texture(MaterialLook::MainTexture(draw.material)));
    const GlMeshData& data = m_cache.Upload(*draw.mesh);
    glBindVertexArray(data.vertexArray);
    DrawRanges(data.subMeshes, draw.subMesh, 0);
}

// Draws the index ranges of the vertex array the caller has bound, and unbinds it at the end. A
// negative subMesh draws every range, an index past the last one draws none, and 0 instances means
// a plain draw.
void GlRenderer::DrawRanges(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, int subMesh,
                            std::size_t instances) {
    for (std::size_t s = 0; s < ranges.size(); ++s) {
        const auto [first, count] = ranges[s];
        if ((subMesh >= 0 && static_cast<std::size_t>(subMesh) != s) || count == 0) {
            continue;
        }
        // With an element buffer bound GL takes a byte offset here, not an index: a range that
        // starts at index 36 starts at byte 144.
        const auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
        if (instances > 0) {
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset,
                                    static_cast<GLsizei>(instances));
        } else {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset);
        }
        ++m_drawCalls;
    }
    glBindVertexArray(0);
}

// Set for every draw, also without a material, since the program would otherwise keep the mask of
// the previous draw.
void GlRenderer::ApplyMask(GlProgram& program, const Material* material) {
    const Color maskColor = MaterialLook::MaskColor(material);
    glUniform1f(program.Uniform("uMaskWeight"), MaterialLook::MaskWeight(material));
    glUniform4fv(program.Uniform("uMaskColor"), 1, &maskColor.r);
}

void GlRenderer::UploadInstances(const InstancedCubeBatch& batch) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // Fresh storage on each upload lets the driver keep the old contents for draws still waiting.
    // The buffer's name stays the same, so the vertex arrays remain valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(CubeInstance)),
                 batch.instances.data(), GL_STREAM_DRAW);
}

// Draws the pass's casters from the light. On true the map is left bound to texture unit 1, where
// the shadowed programs sample it; on false nothing was drawn.
bool GlRenderer::DrawShadowMap(const RenderFrame& frame, const CameraPass& pass,
                               const ShadowProjection& projection) {
    if (!m_shadowMap.Begin(frame.light.softShadows)) {
        return false;
    }
    // Meshes cast from both sides, so open ones (a quad) cast too.
    glDisable(GL_CULL_FACE);
    GlProgram& mesh = m_shadowMap.MeshProgram();
    mesh.Use();
    glUniformMatrix4fv(mesh.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(projection.viewProjection));
    for (const MeshDraw* draw : pass.meshes) {
        // Applies the same alpha test as DrawMesh, so a mesh hidden by a fully transparent
        // material leaves no shadow either.
        if (ShadowProjection::Casts(*draw) && !draw->mesh->Vertices().empty() &&
            MaterialLook::BaseColor(draw->material).a > 0.0f) {
            glUniformMatrix4fv(mesh.Uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(draw->world));
            const GlDepthMesh& depth = m_cache.UploadDepth(*draw->mesh).depth;
            glBindVertexArray(depth.vertexArray);
            DrawRanges(depth.subMeshes, draw->subMesh, 0);
        }
    }
    // Voxels are closed: their far sides alone give the depth, and lit sides never shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CW);
    for (const InstancedCubeBatch* batch : pass.cubeBatches) {
        if (!batch->castShadows) {
            continue;
        }
        // A batch without a mesh uses the built-in cube, as DrawCubes does, so the shadow matches
        // the shape on screen.
        const GlDepthMesh& depth = m_cache.UploadDepth(batch->mesh != nullptr ? *batch->mesh : m_cube).depth;
        m_drawCalls += m_shadowMap.DrawCopies(depth, batch->instances);
    }
    glCullFace(GL_BACK);
    m_shadowMap.End();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap.Texture());
    // Back to unit 0, because the draws that follow bind their own textures there.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

// Draws a whole batch in one instanced call per submesh. Cubes are always lit, whatever shader
// their material names.
void GlRenderer::DrawCubes(const RenderFrame& frame, const InstancedCubeBatch& batch,
                           const glm::mat4& viewProjection) {
    if (batch.instances.empty()) {
        return;
    }
    const Color baseColor = MaterialLook::BaseColor(batch.material);
    const Color colorEnd =
        batch.material != nullptr ? batch.material->GetColor("ColorEnd", Color::White) : Color::White;
    GlProgram& program = m_passShadow.on ? m_voxelShadowed : m_voxel;
    program.Use();
    ApplyLight(program, frame, true);
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform4fv(program.Uniform("uBaseColor"), 1, &baseColor.r);
    glUniform4fv(program.Uniform("uColorEnd"), 1, &colorEnd.r);
    ApplyMask(program, batch.material);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_cache.Texture(MaterialLook::MainTexture(batch.material)));
    GlMeshData& data = m_cache.Upload(batch.mesh != nullptr ? *batch.mesh : m_cube);
    // InstancedArray unbinds when it has just built the array, so the binding is made here. The
    // upload that follows does not disturb it, since GL_ARRAY_BUFFER is not part of a vertex
    // array's state.
    glBindVertexArray(InstancedArray(data));
    UploadInstances(batch);
    DrawRanges(data.subMeshes, -1, batch.instances.size());
}

// Sets up the plain mesh program for vertices that are already in world space and carry their own
// colours, hence the identity matrix and the white base colour. It ends with unit 0 active, so
// callers only bind their texture.
void GlRenderer::UseUnlit(const glm::mat4& viewProjection) {
    m_mesh.Use();
    glUniform1i(m_mesh.Uniform("uLit"), 0);
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(m_mesh.Uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix4fv(m_mesh.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform4fv(m_mesh.Uniform("uBaseColor"), 1, &Color::White.r);
    ApplyMask(m_mesh, nullptr);
    glActiveTexture(GL_TEXTURE0);
}

// Turns each segment into a flat quad facing the camera and draws all strips of the pass together.
void GlRenderer::DrawLines(const CameraPass& pass, const glm::mat4& viewProjection) {
    if (pass.lines.empty()) {
        return;
    }
    const CameraView& camera = *pass.camera;
    std::vector<GlMeshVertex>& vertices = m_stream->Vertices();
    for (const LineStrip* line : pass.lines) {
        // Written as i + 1 so that an empty strip does not wrap the unsigned size; n points give n
        // - 1 quads, and a single point gives none.
        for (std::size_t i = 0; i + 1 < line->points.size(); ++i) {
            const glm::vec3 a = line->points[i];
            const glm::vec3 b = line->points[i + 1];
            // An orthographic camera looks the same way everywhere, so its direction replaces its
            // position. In perspective the segment's first point stands for both ends.
            const glm::vec3 toCamera =
                camera.projection == CameraProjection::Orthographic ? -camera.Forward() : camera.position - a;
            // At right angles to both the segment and the view, so the quad shows its full width.
            glm::vec3 side = glm::cross(b - a, toCamera);
            const float length = glm::length(side);
            // The cross product vanishes for a segment of no length or one seen end-on; it is
            // skipped, as there is no side direction to normalise.
            if (length < 1e-9f) {
                continue;
            }
            // Normalises and scales in one step: a width of 0.2 moves the corners 0.1 to either
            // side.
            side *= line->width * 0.5f / length;
            const GlMeshVertex corners[4] = {{a - side, {}, line->color, {}},
                                             {a + side, {}, line->color, {}},
                                             {b + side, {}, line->color, {}},
                                             {b - side, {}, line->color, {}}};
            vertices.insert(vertices.end(),
                            {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
        }
    }
    UseUnlit(viewProjection);
    glBindTexture(GL_TEXTURE_2D, m_cache.Texture(nullptr));
    if (m_stream->Draw()) {
        ++m_drawCalls;
    }
}

void GlRenderer::DrawParticles(const CameraPass& pass, const glm::mat4& viewProjection) {
    if (pass.particles.empty()) {
        return;
    }
    const CameraView& camera = *pass.camera;
    // All particles use the camera's own axes, so their quads lie parallel to the view plane.
    const glm::vec3 right = camera.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = camera.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    UseUnlit(viewProjection);
    for (const ParticleBatch* batch : pass.particles) {
        std::vector<GlMeshVertex>& vertices = m_stream->Vertices();
        for (const ParticleQuad& particle : batch->particles) {
            // Rotation is in degrees and turns counter-clockwise on screen: at 90, x becomes up
            // and y becomes minus right, each times half the size.
            const float angle = glm::radians(particle.rotation);
            const float half = particle.size * 0.5f;
            const glm::vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * half;
            const glm::vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * half;
            const glm::vec3 p = particle.position;
            // Unrotated with size 2, the corners reach one unit from the centre along each axis,
            // with texture coordinates from (0, 0) at the lower left to (1, 1) at the upper right.
            const GlMeshVertex corners[4] = {{p - x - y, {}, particle.color, {0, 0, 0, 0}},
                                             {p - x + y, {}, particle.color, {0, 1, 0, 0}},
                                             {p + x + y, {}, particle.color, {1, 1, 0, 0}},
                                             {p + x - y, {}, particle.color, {1, 0, 0, 0}}};
            vertices.insert(vertices.end(),
                            {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
        }
        // Texture and blending differ from batch to batch, so each gets its own draw. Additive
        // batches add to the target without dimming it. This also replaces the separate alpha
        // factors, which DrawPass sets again in its next pass.
        glBlendFunc(GL_SRC_ALPHA, batch->additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D,
                      m_cache.Texture(batch->texture != nullptr ? batch->texture : m_softDot.get()));
        if (m_stream->Draw()) {
            ++m_drawCalls;
        }
    }
}

// Reads a render texture, or the screen when `source` is null. The screen is read from the back
// buffer at the size of the last Render, so call it before the buffers are swapped, as their
// contents are undefined afterwards. Failures return null.
std::shared_ptr<Texture2D> GlRenderer::ReadPixels(const RenderTexture* source) {
    glm::ivec2 size = m_screenSize;
    if (source != nullptr) {
        // The cache takes a non-const texture, hence the cast.
        const GlTargetData* target = m_cache.Target(const_cast<RenderTexture&>(*source));
        if (target == nullptr) {
            return nullptr;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        size = source->Size();
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
    }
    if (size.x < 1 || size.y < 1) {
        Log::Error("GlRenderer::ReadPixels: nothing has been drawn yet");
        return nullptr;
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    // Asks GL for rows without padding, because the vector holds exactly width times height
    // pixels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL delivers the bottom row first, so the first pixel is the lower left corner.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (source == nullptr) {
        // The window's alpha channel is not part of the composed image.
        for (Color32& pixel : pixels) {
            pixel.a = 255;
        }
    }
    auto image = Texture2D::FromPixels(size.x, size.y, std::move(pixels));
    if (image) {
        image->name = source != nullptr ? source->name : "Screen";
    }
    return image;
}

} // namespace engine
