#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Clockwise from the top, as a clock's hand moves on the y-up unit square.
Vec2 Clockwise(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

}  // namespace

SdlRenderer::SdlRenderer(std::shared_ptr<RenderDevice> device, Vec2 referenceSize)
    : Renderer(Viewport(referenceSize, 1, 1)),
      device_(std::move(device)),
      referenceSize_(referenceSize),
      textures_([this](SDL_Surface& pixels) { return CreateTexture(pixels); }) {
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Native(), &width, &height);
    SetViewport(Viewport(referenceSize_, width, height));
    SDL_RendererInfo info{};
    snapVertices_ =
        SDL_GetRendererInfo(Native(), &info) == 0 && std::strcmp(info.name, "software") == 0;
}

TextureHandle SdlRenderer::CreateTexture(SDL_Surface& pixels) {
    SDL_Texture* native = SDL_CreateTextureFromSurface(Native(), &pixels);
    if (!native) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return std::make_shared<const Texture>(pixels.w, pixels.h, native, device_);
}

void SdlRenderer::OnBeginFrame(Color clear) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Native(), &width, &height);  // the window may have been resized
    SetViewport(Viewport(referenceSize_, width, height));
    SDL_RenderSetClipRect(Native(), nullptr);
    SDL_SetRenderDrawColor(Native(), 0, 0, 0, 255);
    SDL_RenderClear(Native());
    const SDL_Color c = ToSdl(clear);
    const SDL_Rect canvas = PixelRect(View().CanvasRect());
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Native(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(Native(), &canvas);
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
}

void SdlRenderer::OnEndFrame() {
    SDL_RenderPresent(Native());
}

Vec2 SdlRenderer::PixelSize(const Quad& quad) const {
    return {std::abs(quad.size.x * quad.scale.x) * View().Scale(),
            std::abs(quad.size.y * quad.scale.y) * View().Scale()};
}

SDL_Rect SdlRenderer::PixelRect(const Rect& canvasRect) const {
    const Vec2 topLeft = View().ToPixels({canvasRect.x, canvasRect.y + canvasRect.height});
    const Vec2 bottomRight = View().ToPixels({canvasRect.x + canvasRect.width, canvasRect.y});
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    return {left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
            static_cast<int>(std::lround(bottomRight.y)) - top};
}

void SdlRenderer::DrawMesh(SDL_Texture* texture) {
    if (snapVertices_) {
        for (SDL_Vertex& vertex : mesh_.vertices) {
            vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
        }
    }
    if (!mesh_.indices.empty()) {
        SDL_RenderGeometry(Native(), texture, mesh_.vertices.data(),
                           static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                           static_cast<int>(mesh_.indices.size()));
    }
    mesh_.Clear();
}

void SdlRenderer::OnDrawSprite(const Sprite& sprite, const Quad& quad, Color tint) {
    if (TextureHandle texture = textures_.Get(sprite, PixelSize(quad))) {
        OnDrawTexture(*texture, quad, tint);
    }
}

void SdlRenderer::OnDrawTexture(const Texture& texture, const Quad& quad, Color tint) {
    SDL_Texture* native = texture.Native();
    const Vec2 size = PixelSize(quad);
    if (!native || size.x < 1e-3f || size.y < 1e-3f) {
        return;
    }
    const bool flipX = quad.size.x * quad.scale.x < 0;
    const bool flipY = quad.size.y * quad.scale.y < 0;
    // The pivot measured from the drawn image's upper-left corner, as SDL wants it.
    const SDL_FPoint pivot{(flipX ? 1 - quad.pivot.x : quad.pivot.x) * size.x,
                           (flipY ? quad.pivot.y : 1 - quad.pivot.y) * size.y};
    const Vec2 at = View().ToPixels(quad.position);
    const SDL_FRect target{at.x - pivot.x, at.y - pivot.y, size.x, size.y};
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a y-down screen.
    SDL_RenderCopyExF(Native(), native, nullptr, &target, -quad.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::OnFillRect(const Quad& quad, Color color, float cornerRadius) {
    const SDL_Color c = ToSdl(color);
    const Vec2 size{std::abs(quad.size.x), std::abs(quad.size.y)};
    if (cornerRadius <= 0 && quad.rotation == 0) {
        const Vec2 a = View().ToPixels(quad.PointAt({0, 0}));
        const Vec2 b = View().ToPixels(quad.PointAt({1, 1}));
        const SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                             std::abs(b.y - a.y)};
        SDL_SetRenderDrawColor(Native(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(Native(), &rect);
        return;
    }
    points_.clear();
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    if (radius <= 0) {
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            points_.push_back(View().ToPixels(quad.PointAt(corner)));
        }
    } else {
        const float pixelRadius =
            radius * View().Scale() * std::max(std::abs(quad.scale.x), std::abs(quad.scale.y));
        const int steps = ArcSteps(kPi / 2, pixelRadius);
        const Vec2 centres[4] = {{size.x - radius, size.y - radius},
                                 {radius, size.y - radius},
                                 {radius, radius},
                                 {size.x - radius, radius}};
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= steps; ++i) {
                const float angle = (corner + static_cast<float>(i) / steps) * kPi / 2;
                const Vec2 local =
                    centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
                points_.push_back(View().ToPixels(quad.LocalToCanvas(local)));
            }
        }
    }
    AppendConvexPolygon(mesh_, points_, c);
    DrawMesh(nullptr);
}

void SdlRenderer::OnDrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint,
                                   float amount) {
    const float end = amount * 2 * kPi;
    const Vec2 centre = View().ToPixels(quad.PointAt({0.5f, 0.5f}));
    points_.clear();
    if (!sprite.IsValid()) {
        const Vec2 size = PixelSize(quad);
        const int steps = ArcSteps(end, std::max(size.x, size.y) / 2);
        for (int i = 0; i <= steps; ++i) {
            const Vec2 unit = Vec2{0.5f, 0.5f} + Clockwise(end * i / steps) * 0.5f;
            points_.push_back(View().ToPixels(quad.PointAt(unit)));
        }
        AppendPie(mesh_, centre, points_, ToSdl(tint));
        DrawMesh(nullptr);
        return;
    }
    TextureHandle texture = textures_.Get(sprite, PixelSize(quad));
    SDL_Texture* native = texture ? texture->Native() : nullptr;
    if (!native) {
        return;
    }
    // The hand's path on the square's border: its corners, then where it stops.
    uvs_.clear();
    auto addBorderPoint = [&](float radians) {
        const Vec2 d = Clockwise(radians);
        const Vec2 unit = Vec2{0.5f, 0.5f} + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
        points_.push_back(View().ToPixels(quad.PointAt(unit)));
        uvs_.push_back({unit.x, 1 - unit.y});
    };
    addBorderPoint(0);
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = (2 * corner + 1) * kPi / 4;
        if (angle < end) {
            addBorderPoint(angle);
        }
    }
    addBorderPoint(end);
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    AppendTexturedFan(mesh_, centre, {0.5f, 0.5f}, points_, uvs_, ToSdl(tint));
    DrawMesh(native);
}

void SdlRenderer::OnDrawPolyline(std::span<const Vec2> points, float width, Color color) {
    points_.clear();
    for (Vec2 p : points) {
        points_.push_back(View().ToPixels(p));
    }
    AppendPolyline(mesh_, points_, width * View().Scale() / 2, ToSdl(color));
    DrawMesh(nullptr);
}

void SdlRenderer::OnDrawCircle(Vec2 centre, float radius, Color color) {
    const Vec2 middle = View().ToPixels(centre);
    const float pixelRadius = radius * View().Scale();
    const int steps = std::max(ArcSteps(2 * kPi, pixelRadius), 8);
    points_.clear();
    for (int i = 0; i < steps; ++i) {
        points_.push_back(middle + Clockwise(2 * kPi * i / steps) * pixelRadius);
    }
    AppendConvexPolygon(mesh_, points_, ToSdl(color));
    DrawMesh(nullptr);
}

void SdlRenderer::OnClip(const Rect& clip) {
    const SDL_Rect rect = PixelRect(clip);
    SDL_RenderSetClipRect(Native(), &rect);
}

}  // namespace engine
