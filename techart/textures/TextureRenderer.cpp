/*
 * Turns stamps and clears into texture commands for the render system, so nothing is drawn during
 * the call itself. A constructor binds the render texture to the material once; each Render then
 * sets colour, source and placement on that same material before queuing its blit. Clears leave
 * the material alone.
 */
#include "techart/textures/TextureRenderer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCommand.h"

namespace techart {
namespace {

void Queue(engine::TextureCommand command) {
    engine::Engine* engine = engine::Engine::Current();
    // Without an engine the command is logged and dropped, not kept for later.
    if (engine == nullptr) {
        engine::Log::Error("TextureRenderer: no engine is running to draw into the render texture");
        return;
    }
    engine->System<engine::RenderSystem>().QueueTextureCommand(std::move(command));
}

} // namespace

TextureRenderer::TextureRenderer(const engine::Rect& rect, const TextureRendererProps& props, int textureSize)
    : TextureRenderer(std::make_shared<engine::RenderTexture>(textureSize, textureSize, 0), rect, props) {
    rt->name = "TextureRenderer";
    rt->Create();
}

TextureRenderer::TextureRenderer(std::shared_ptr<engine::RenderTexture> rt, const engine::Rect& rect,
                                 const TextureRendererProps& props)
    : rt(std::move(rt)), material(props.BlitTexture()), rect(rect) {
    // The parameter hides the member and has been moved from, so only this->rt still holds the
    // texture.
    material.SetTexture(BlendTex, this->rt);
}

// With a rect 10 wide centred on x = 0, position x = 2.5 and scale 2 give offset 0.25 and width
// 0.2. Both sides of the rect must be non-zero, as they divide.
glm::vec4 TextureRenderer::CalculateST(const glm::vec2& pos, float scale) const {
    const glm::vec2 centre = rect.Center();
    return {(pos.x - centre.x) / rect.width, (pos.y - centre.y) / rect.height, scale / rect.width,
            scale / rect.height};
}

void TextureRenderer::Render(std::shared_ptr<const engine::Texture> texture, const glm::vec2& pos,
                             float scale, const engine::Color& color) {
    material.SetColor(ColorID, color);
    material.SetTexture(RenderTexture, std::const_pointer_cast<engine::Texture>(texture));
    material.SetVector(RenderTextureSt, CalculateST(pos, scale));
    // Moved only here, because the material needed the pointer above.
    Queue(engine::TextureCommand::Blit(std::move(texture), rt, &material));
}

void TextureRenderer::Clear(const engine::Color& background) {
    Queue(engine::TextureCommand::Clear(rt, background));
}

void TextureRenderer::Clear(std::shared_ptr<const engine::Texture> tex) {
    Queue(engine::TextureCommand::Blit(std::move(tex), rt));
}

void TextureRenderer::Dispose() {
    rt->Release();
}

} // namespace techart
