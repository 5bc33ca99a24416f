/*
 * Turns UI passes into textured triangles and draws them in item order with as few calls as that
 * order allows. Draw sets the shared GL state and walks the items; Add compares each one's
 * texture, material and clip with the current batch and calls Flush when they differ; Flush
 * uploads and draws what has gathered. Init must have succeeded before Draw. The area, cache and
 * call count are kept in members for Flush to use during a Draw.
 */
#include "engine/render/gl/GlUiPainter.h"

#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/gl/GlMaterialUniforms.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// A null material counts as plain, so Flush may dereference the material whenever it picks the
// gradient program.
bool IsGradient(const Material* material) {
    return material != nullptr && material->ShaderName() == BuiltinShaders::kGradient;
}

} // namespace

GlUiPainter::~GlUiPainter() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

bool GlUiPainter::Init() {
    if (!m_sprite.Build(BuiltinShaders::kUiSprite, GlShaderSources::UiVertex(),
                        GlShaderSources::UiFragment(false)) ||
        !m_gradient.Build("UI/Gradient", GlShaderSources::UiVertex(), GlShaderSources::UiFragment(true))) {
        return false;
    }
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The locations and component counts below must match the inputs of the UI vertex shader.
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(UiVertex, local)));
    glBindVertexArray(0);
    return true;
}

std::size_t GlUiPainter::Draw(const std::vector<const UiPass*>& passes, const Rect& area,
                              GlResourceCache& cache, Blend blend) {
    m_cache = &cache;
    m_area = area;
    m_drawCalls = 0;
    glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
               static_cast<GLsizei>(area.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
    } else {
        // Premultiplied colour already contains its alpha, so its source factor is one. The alpha
        // channel adds up the same way in both modes: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
        // 0.75.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    }
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(m_vertexArray);
    for (const UiPass* pass : passes) {
        // Glyphs are rasterised before any quad is built, so a growing atlas cannot move built ones.
        for (const UiItem& item : pass->items) {
            if (const auto* text = std::get_if<UiText>(&item); text != nullptr && text->layout != nullptr) {
                text->layout->PrepareGlyphs();
            }
        }
        // A clip index refers to its own pass's clipRects, so the batch key must not carry over
        // from the previous pass.
        m_batch = Batch{};
        for (const UiItem& item : pass->items) {
            if (const auto* quad = std::get_if<UiQuad>(&item)) {
                // Comes before the quad's vertices are appended, so that a flush here draws only
                // the older batch. The index on the next line is taken afterwards because a flush
                // empties the list.
                Add({quad->texture, quad->material, quad->clip}, *pass);
                const std::size_t first = m_vertices.size();
                AppendUiQuad(*quad, m_vertices);
                // The tiny minimum keeps a rect of zero width or height from dividing by zero.
                const glm::vec2 size = glm::max(quad->rect.Size(), glm::vec2(1e-6f));
                for (std::size_t v = first; v < m_vertices.size(); ++v) {
                    // Gives the gradient its place across the rect: with the left edge at 100 and
                    // a width of 200, x = 150 becomes 0.25.
                    m_vertices[v].local = (m_vertices[v].position - quad->rect.Min()) / size;
                }
                continue;
            }
            const auto& text = std::get<UiText>(item);
            if (text.layout == nullptr) {
                continue;
            }
            // The item's alpha scales only the tint's alpha: 0.8 at alpha 0.5 gives 0.4.
            const Color tint(text.tint.r, text.tint.g, text.tint.b, text.tint.a * text.alpha);
            for (const GlyphQuad& glyph : text.layout->Quads(text.topLeft, tint)) {
                // Glyphs carry no material, so they use the sprite program, and a change of glyph
                // texture starts a new batch.
                Add({glyph.texture, nullptr, text.clip}, *pass);
                AppendRect(glyph.rect, glyph.uv, glyph.color, m_vertices);
            }
        }
        // Sends the last batch, which no later Add would flush, while its pass's clip rects are
        // still at hand.
        Flush(*pass);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    return m_drawCalls;
}

// Flushes before replacing m_batch, because Flush reads the texture, material and clip of the
// gathered vertices from it.
void GlUiPainter::Add(const Batch& batch, const UiPass& pass) {
    if (batch.texture != m_batch.texture || batch.material != m_batch.material ||
        batch.clip != m_batch.clip) {
        Flush(pass);
        m_batch = batch;
    }
}

// An empty list returns early, as happens when a pass's first item differs from the default batch.
void GlUiPainter::Flush(const UiPass& pass) {
    if (m_vertices.empty()) {
        return;
    }
    GlProgram& program = IsGradient(m_batch.material) ? m_gradient : m_sprite;
    program.Use();
    // Maps the area's own coordinates onto the viewport: for x = 100 and width 200, 100 goes to
    // the left edge and 300 to the right. The lower y is the bottom.
    const glm::mat4 projection =
        glm::ortho(m_area.x, m_area.x + m_area.width, m_area.y, m_area.y + m_area.height, -1.0f, 1.0f);
    glUniformMatrix4fv(program.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program.Uniform("uMainTex"), 0);
    if (&program == &m_gradient) {
        GlMaterialUniforms::ApplyGradient(program, *m_batch.material);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_cache->Texture(m_batch.texture));

    // A clip of -1, or one past the pass's list, leaves the whole area visible.
    Rect scissor = m_area;
    if (m_batch.clip >= 0 && static_cast<std::size_t>(m_batch.clip) < pass.clipRects.size()) {
        scissor = scissor.Intersect(pass.clipRects[static_cast<std::size_t>(m_batch.clip)]);
    }
    glScissor(static_cast<GLint>(std::floor(scissor.x)), static_cast<GLint>(std::floor(scissor.y)),
              static_cast<GLsizei>(std::ceil(scissor.width)),
              static_cast<GLsizei>(std::ceil(scissor.height)));

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(UiVertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    ++m_drawCalls;
    // Marks the batch as sent; otherwise the next flush would draw it again with another batch's
    // texture.
    m_vertices.clear();
}

} // namespace engine
