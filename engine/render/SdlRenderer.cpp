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

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

Uint32 ToArgb(SDL_Color c) {
    return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

}  // namespace

SdlRenderer::SdlRenderer(std::shared_ptr<RenderDevice> device, Vec2 referenceSize)
    : Renderer(Viewport(referenceSize, 1, 1)),
      device_(std::move(device)),
      referenceSize_(referenceSize),
      textures_([this](SDL_Surface& pixels) { return CreateTexture(pixels); }),
      scaledCopies_(device_),
      solid_(device_) {
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Native(), &width, &height);
    SetViewport(Viewport(referenceSize_, width, height));
    SDL_RendererInfo info{};
    software_ =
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
    return std::make_shared<const Texture>(pixels.w, pixels.h, native, device_,
                                           software_ && IsOpaque(pixels));
}

void SdlRenderer::OnBeginFrame(Color clear) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Native(), &width, &height);  // the window may have been resized
    SetViewport(Viewport(referenceSize_, width, height));
    if (software_) {
        scaledCopies_.NextFrame();
    }
    SDL_RenderSetClipRect(Native(), nullptr);
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_NONE);
    const SDL_Rect canvas = PixelRect(View().CanvasRect());
    if (canvas.x > 0 || canvas.y > 0 || canvas.x + canvas.w < width ||
        canvas.y + canvas.h < height) {
        SDL_SetRenderDrawColor(Native(), 0, 0, 0, 255);
        SDL_RenderClear(Native());
    }
    const SDL_Color c = ToSdl(clear);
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

void SdlRenderer::SnapMesh() {
    for (SDL_Vertex& vertex : mesh_.vertices) {
        vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
    }
}

void SdlRenderer::DrawMesh(SDL_Texture* texture) {
    if (software_) {
        SnapMesh();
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
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (software_ && quad.rotation == 0 && flip == 0 && BlitUnturned(texture, target, c)) {
        return;
    }
    if (software_) {
        // A copy already at the drawn size spares SDL a stretch before it turns.
        const int width = static_cast<int>(target.w);
        const int height = static_cast<int>(target.h);
        if (width > 0 && height > 0 && (width != texture.Width() || height != texture.Height())) {
            const Texture* copy = scaledCopies_.Get(texture, width, height);
            if (SDL_Texture* stretched = copy ? copy->Native() : nullptr) {
                native = stretched;
            }
        }
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    // SDL turns clockwise on a y-down screen.
    SDL_RenderCopyExF(Native(), native, nullptr, &target, -quad.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderer::BlitUnturned(const Texture& texture, const SDL_FRect& target, SDL_Color tint) {
    // SDL places an unturned quad at its rectangle truncated to whole pixels.
    const SDL_Rect pixels{static_cast<int>(target.x), static_cast<int>(target.y),
                          static_cast<int>(target.w), static_cast<int>(target.h)};
    if (pixels.w <= 0 || pixels.h <= 0) {
        return false;
    }
    const Texture* source = &texture;
    if (pixels.w != texture.Width() || pixels.h != texture.Height()) {
        // SDL stretches the whole texture and then clips the result, except
        // where the clip cuts a quad that lies within the output: there it
        // stretches only the part inside the clip, which a copy cannot match.
        const Vec2 size = View().OutputSize();
        const SDL_Rect output{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        if (!Contains(output, pixels) || Contains(clip_, pixels)) {
            if (const Texture* copy = scaledCopies_.Get(texture, pixels.w, pixels.h)) {
                source = copy;
            }
        }
    }
    SDL_Texture* native = source->Native();
    if (!native) {
        return false;
    }
    const bool opaque = source->Opaque() && tint.a == 255;
    SDL_SetTextureBlendMode(native, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(native, tint.a);
    SDL_RenderCopyF(Native(), native, nullptr, &target);
    return true;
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
        if (c.a == 255) {
            SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_NONE);
        }
        SDL_RenderFillRectF(Native(), &rect);
        SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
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
    if (software_ && quad.rotation == 0 && radius > 0) {
        rects_.clear();
        const int ringStart = AppendFeatherRing(mesh_, points_, c);
        if (ringStart >= 0) {
            FillRoundedInside(ringStart, c);
        }
        DrawMesh(nullptr);
        FillPixelRects(c);
        return;
    }
    AppendConvexPolygon(mesh_, points_, c);
    DrawMesh(nullptr);
}

void SdlRenderer::FillRoundedInside(int ringStart, SDL_Color color) {
    SnapMesh();
    points_.clear();
    for (std::size_t i = ringStart; i < mesh_.vertices.size(); i += 2) {
        const SDL_FPoint p = mesh_.vertices[i].position;
        points_.push_back({p.x, p.y});
    }
    if (!AppendCross(mesh_, points_, color, rects_)) {
        AppendRingFan(mesh_, ringStart);
    }
}

void SdlRenderer::FillPixelRects(SDL_Color color) {
    if (rects_.empty()) {
        return;
    }
    SDL_Texture* solid = nullptr;
    if (color.a < 255) {
        // Only what the clip lets through, so the solid pixels never outgrow the output.
        SDL_Point extent{0, 0};
        for (SDL_Rect& rect : rects_) {
            if (!SDL_IntersectRect(&rect, &clip_, &rect)) {
                rect = {};
            }
            extent = {std::max(extent.x, rect.w), std::max(extent.y, rect.h)};
        }
        solid = solid_.Pixels(extent, ToArgb(color));
    }
    if (!solid) {
        SDL_SetRenderDrawBlendMode(Native(),
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(Native(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRects(Native(), rects_.data(), static_cast<int>(rects_.size()));
        SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
        return;
    }
    for (const SDL_Rect& rect : rects_) {
        if (rect.w > 0 && rect.h > 0) {
            const SDL_Rect from{0, 0, rect.w, rect.h};
            SDL_RenderCopy(Native(), solid, &from, &rect);
        }
    }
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
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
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
    clip_ = PixelRect(clip);
    SDL_RenderSetClipRect(Native(), &clip_);
}

}  // namespace engine
