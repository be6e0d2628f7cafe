/*
 * Draws canvas commands through an SDL renderer, with extra paths for SDL's software one. A draw
 * call turns canvas coordinates into output pixels, pays the clear still owed through ClearCanvas,
 * then copies a texture or sends a mesh built in the shared mesh_, points_ and uvs_ buffers.
 * Replay compares a recorded frame with shown_ and does as little as it can: nothing, only the
 * damaged parts, or a full draw that may start from snapshot_. During a partial redraw damage_,
 * drawClip_ and touchOnly_ steer the same draw methods, so they must be reset before ordinary
 * drawing goes on.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/DisplayList.h"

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

// The viewport starts as 1x1 because the output size can only be asked for once device_ is set.
// The later members take device_ itself, since the parameter has been moved from by then.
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
    // Opacity is looked up only for software drawing, where BlitUnturned uses it to skip blending;
    // the scan reads pixels one by one.
    return std::make_shared<const Texture>(pixels.w, pixels.h, native, device_,
                                           software_ && IsOpaque(pixels));
}

void SdlRenderer::OnBeginFrame(Color clear) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Native(), &width, &height);  // the window may have been resized
    SetViewport(Viewport(referenceSize_, width, height));
    textures_.NextFrame(width, height);
    if (software_) {
        scaledCopies_.NextFrame();
    }
    if (!replaying_) {
        // Drawn call by call: what a replay kept no longer describes the pixels.
        shown_.reset();
        snapshot_.reset();
    }
    SDL_RenderSetClipRect(Native(), nullptr);
    const SDL_Rect canvas = PixelRect(View().CanvasRect());
    if (canvas.x > 0 || canvas.y > 0 || canvas.x + canvas.w < width ||
        canvas.y + canvas.h < height) {
        SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(Native(), 0, 0, 0, 255);
        if (software_) {
            // Only the bars, so the canvas keeps what the last frame left there.
            const int right = canvas.x + canvas.w;
            const int bottom = canvas.y + canvas.h;
            // With an output of 1000x800 and a canvas 450 wide at x 275, the side bars are 275
            // wide at x 0 and 725, while the top and bottom ones have no height and are skipped.
            const SDL_Rect bars[] = {{0, 0, width, canvas.y},
                                     {0, bottom, width, height - bottom},
                                     {0, canvas.y, canvas.x, canvas.h},
                                     {right, canvas.y, width - right, canvas.h}};
            for (const SDL_Rect& bar : bars) {
                if (bar.w > 0 && bar.h > 0) {
                    SDL_RenderFillRect(Native(), &bar);
                }
            }
        } else {
            SDL_RenderClear(Native());
        }
        SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
    }
    canvas_ = canvas;
    // The software path puts the clear off until the first draw, so that BlitUnturned can drop it
    // when an opaque image covers the canvas. Other draws have to call ClearCanvas first, or a
    // late clear would wipe them out.
    pendingClear_ = ToSdl(clear);
    if (!software_) {
        ClearCanvas();
    }
}

void SdlRenderer::ClearCanvas() {
    if (!pendingClear_) {
        return;
    }
    const SDL_Color c = *pendingClear_;
    pendingClear_.reset();
    // The clear may fall due in the middle of clipped drawing, so the clip is lifted for it and
    // put back afterwards. Blending is off so the colour replaces what is there, whatever its
    // alpha.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(Native());
    SDL_RenderGetClipRect(Native(), &clip);
    SDL_RenderSetClipRect(Native(), nullptr);
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Native(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(Native(), &canvas_);
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(Native(), clipped ? &clip : nullptr);
}

void SdlRenderer::OnEndFrame() {
    // A frame without any draw still owes its clear.
    ClearCanvas();
    SDL_RenderPresent(Native());
}

Vec2 SdlRenderer::PixelSize(const Quad& quad) const {
    return {std::abs(quad.size.x * quad.scale.x) * View().Scale(),
            std::abs(quad.size.y * quad.scale.y) * View().Scale()};
}

bool SdlRenderer::OffOutput(const Quad& quad) const {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // All four corners are needed, as a turned quad's extremes can lie at any of them. Only a box
    // wholly outside counts, so a quad may pass as visible when just its box touches the output.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 pixel = View().ToPixels(quad.PointAt(corner));
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    // A pixel of slack: filtering reaches a little past the corners.
    const Vec2 output = View().OutputSize();
    return high.x < -1 || high.y < -1 || low.x > output.x + 1 || low.y > output.y + 1;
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
    // Emptied even when nothing was sent, since the shape builders append to whatever mesh_ holds.
    mesh_.Clear();
}

void SdlRenderer::OnDrawSprite(const Sprite& sprite, const Quad& quad, Color tint) {
    if (OffOutput(quad)) {
        // Unseen, such as a map tile switched on ahead of the camera: its
        // pixels can be made on another thread before it comes into view.
        textures_.Prefetch(sprite, PixelSize(quad));
        return;
    }
    // Asked for under touchOnly_ too, so the caches still see the sprite used in this frame.
    if (TextureHandle texture = textures_.Get(sprite, PixelSize(quad))) {
        DrawTextureNow(*texture, quad, tint);
    }
}

void SdlRenderer::OnDrawTexture(const TextureHandle& texture, const Quad& quad, Color tint) {
    DrawTextureNow(*texture, quad, tint);
}

void SdlRenderer::OnReplay(const DisplayList& frame) {
    SDL_Surface* target = device_->Target();
    // Reuse needs direct access to the pixels and drawing that goes to them; otherwise the
    // commands are simply run one by one.
    if (!target || SDL_GetRenderTarget(Native()) != nullptr) {
        Renderer::OnReplay(frame);
        return;
    }
    // The commands this frame shares with the one drawn last, from the start.
    const std::size_t count = frame.commands.size();
    // Another clear colour leaves this at 0, which also discards the snapshot below: WorthKeeping
    // is false for 0 commands, so one is never taken there.
    std::size_t same = 0;
    if (shown_ && shown_->clear == frame.clear) {
        const std::size_t limit = std::min(count, shown_->commands.size());
        while (same < limit && shown_->commands[same] == frame.commands[same]) {
            ++same;
        }
    }
    const bool unchanged = shown_ && same == count && same == shown_->commands.size();
    if (snapshot_ && snapshotAt_ > same) {
        snapshot_.reset();  // its pixels come from commands this frame no longer has
    }
    if (unchanged) {
        // The target still holds this very frame. Nothing is drawn, so the
        // caches do not age either: what the frame uses stays kept.
        return;
    }
    if (shown_ && ReplayDamage(frame, same)) {
        ++partlyRedrawn_;
        // Without shown_ the next replay cannot take the unchanged way out, so it draws the frame
        // in full.
        if (textures_.StandInsThisFrame() > 0) {
            shown_.reset();
            snapshot_.reset();
            return;
        }
        shown_ = frame;
        return;
    }
    // The flag keeps OnBeginFrame from discarding shown_ and the snapshot.
    replaying_ = true;
    OnBeginFrame(frame.clear);
    replaying_ = false;
    std::size_t next = 0;
    if (snapshot_ && snapshotAt_ <= same) {
        // Queued draws such as the bars must land before the copy, not on top of it. The kept
        // pixels already include the clear, so the pending one is dropped.
        SDL_RenderFlush(Native());
        std::memcpy(target->pixels, snapshot_->pixels,
                    static_cast<std::size_t>(target->pitch) * target->h);
        pendingClear_.reset();
        next = snapshotAt_;
        // The clip in force where the kept pixels end.
        for (std::size_t i = next; i-- > 0;) {
            if (frame.commands[i].kind == DrawCommand::Kind::Clip) {
                Execute(frame.commands[i]);
                break;
            }
        }
    }
    for (; next < count; ++next) {
        // The shared start is kept just before the first command that differs. If 40 of 50
        // commands match, commands 0 to 39 are drawn, the pixels saved, then 40 to 49 follow; a
        // next frame that shares the same 40 begins at command 40.
        if (next == same && (!snapshot_ || snapshotAt_ != same) && WorthKeeping(frame, same)) {
            KeepPixels(*target, same);
        }
        Execute(frame.commands[next]);
    }
    if (textures_.StandInsThisFrame() > 0) {
        // Some sprite was drawn from another size's texture: never kept as the frame's own.
        shown_.reset();
        snapshot_.reset();
        return;
    }
    shown_ = frame;
}

bool SdlRenderer::ReplayDamage(const DisplayList& frame, std::size_t same) {
    const std::optional<std::vector<SDL_Rect>> damage = FrameDamage(View(), *shown_, frame, same);
    if (!damage) {
        return false;
    }
    // Past a third of the output, keeping the start of the frame costs less.
    const Vec2 output = View().OutputSize();
    // Overlapping parts count twice. An output of 900x1600 has 1,440,000 pixels, so more than
    // 480,000 of damage leads to the full draw.
    float area = 0;
    for (const SDL_Rect& rect : *damage) {
        area += static_cast<float>(rect.w) * static_cast<float>(rect.h);
    }
    if (area > output.x * output.y / 3) {
        return false;
    }
    replaying_ = true;
    OnBeginFrame(frame.clear);
    replaying_ = false;
    pendingClear_.reset();  // each part is cleared on its own
    inexact_ = false;
    const SDL_Color clear = ToSdl(frame.clear);
    const SDL_Rect whole{0, 0, static_cast<int>(output.x), static_cast<int>(output.y)};
    // Each part runs the full command list, since unchanged commands may lie under or over the
    // changed ones.
    for (const SDL_Rect& part : *damage) {
        damage_ = part;
        drawClip_ = part;
        SDL_RenderSetClipRect(Native(), &part);
        SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_NONE);
        if (!Contains(canvas_, part)) {
            SDL_SetRenderDrawColor(Native(), 0, 0, 0, 255);
            SDL_RenderFillRect(Native(), &part);
        }
        SDL_Rect inCanvas{};
        if (SDL_IntersectRect(&part, &canvas_, &inCanvas)) {
            SDL_SetRenderDrawColor(Native(), clear.r, clear.g, clear.b, clear.a);
            SDL_RenderFillRect(Native(), &inCanvas);
        }
        SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
        SDL_Rect clip = whole;  // until the frame's first clip
        for (const DrawCommand& command : frame.commands) {
            if (command.kind == DrawCommand::Kind::Clip) {
                clip = PixelRect(command.clip);
            } else {
                const SDL_Rect bounds = CommandBounds(View(), command, clip);
                // Commands that miss the part still run, but only to ask the caches for their
                // textures; otherwise NextFrame would drop copies that the frame goes on using.
                touchOnly_ = !SDL_HasIntersection(&bounds, &part);
            }
            Execute(command);
        }
        touchOnly_ = false;
    }
    damage_.reset();
    drawClip_ = clip_;
    SDL_RenderSetClipRect(Native(), &clip_);
    // One inexact draw spoils the result, so the caller then draws the whole frame instead.
    return !inexact_;
}

bool SdlRenderer::WorthKeeping(const DisplayList& frame, std::size_t commands) const {
    // Putting kept pixels back costs about what one opaque layer over the
    // whole output costs; blending a pixel about twice what copying one does.
    const Vec2 output = View().OutputSize();
    const float restore = output.x * output.y;
    // On a 1000x2000 output the limit is 4,000,000: one blended full-size layer reaches it but
    // does not pass it, so something more must come on top. Clips and polylines count as nothing,
    // and the loop ends once the limit is passed.
    float work = 0;
    for (std::size_t i = 0; i < commands && work <= 2 * restore; ++i) {
        const DrawCommand& c = frame.commands[i];
        switch (c.kind) {
            case DrawCommand::Kind::Sprite:
            case DrawCommand::Kind::Texture:
            case DrawCommand::Kind::RadialFill:
                work += 2 * PixelSize(c.quad).x * PixelSize(c.quad).y;
                break;
            case DrawCommand::Kind::FillRect:
                work += (c.color.a < 1 ? 2 : 1) * PixelSize(c.quad).x * PixelSize(c.quad).y;
                break;
            case DrawCommand::Kind::Circle:
                work += 2 * kPi * c.value * c.value * View().Scale() * View().Scale();
                break;
            case DrawCommand::Kind::Polyline:
            case DrawCommand::Kind::Clip:
                break;
        }
    }
    return work > 2 * restore;
}

void SdlRenderer::KeepPixels(SDL_Surface& target, std::size_t commands) {
    // Restoring the snapshot stands in for the clear, so the clear has to be in it, and the flush
    // makes queued draws reach the pixels before they are copied.
    ClearCanvas();
    SDL_RenderFlush(Native());
    if (!snapshot_) {
        snapshot_ = MakeSurface(target.w, target.h);
        if (!snapshot_) {
            return;
        }
    }
    std::memcpy(snapshot_->pixels, target.pixels,
                static_cast<std::size_t>(target.pitch) * target.h);
    snapshotAt_ = commands;
}

bool SdlRenderer::NeedsRedraw() const {
    return textures_.StandInsThisFrame() > 0;
}

void SdlRenderer::DrawTextureNow(const Texture& texture, const Quad& quad, Color tint) {
    SDL_Texture* native = texture.Native();
    const Vec2 size = PixelSize(quad);
    if (!native || size.x < 1e-3f || size.y < 1e-3f) {
        return;
    }
    // PixelSize drops the sign, so mirroring is read here. For an image 100 pixels wide with pivot
    // x 0.25 the pivot lies 25 from the left, or 75 when mirrored; y counts from the top, so pivot
    // y 0.25 of 200 high gives 150, or 50 when mirrored.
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
    ClearCanvas();
    const double angle = -quad.rotation;  // SDL turns clockwise on a y-down screen
    if (software_) {
        const int width = static_cast<int>(target.w);
        const int height = static_cast<int>(target.h);
        // SDL itself draws a quad that ends up unturned and unmirrored as a plain copy.
        const bool turned = flip != 0 || static_cast<int>(angle / 360) != angle / 360;
        // An angle of -720 divides to exactly -2 and counts as unturned, while 90 gives 0.25 and
        // counts as turned. When no turned copy is ready yet, the code goes on and lets SDL turn
        // the quad itself.
        if (turned && width > 0 && height > 0 &&
            DrawTurnedCopy(texture, target, {angle, pivot, static_cast<SDL_RendererFlip>(flip)},
                           c)) {
            return;
        }
        // A copy already at the drawn size spares SDL a stretch before it turns.
        if (width > 0 && height > 0 && (width != texture.Width() || height != texture.Height())) {
            const Texture* copy = scaledCopies_.Get(texture, width, height);
            if (SDL_Texture* stretched = copy ? copy->Native() : nullptr) {
                native = stretched;
            }
        }
    }
    if (touchOnly_) {
        return;
    }
    // SDL stretches and turns before it clips: a part cutting the quad lands
    // other pixels than the whole frame would.
    inexact_ = inexact_ || damage_.has_value();
    // Blend mode and modulation belong to the texture and stay from its last use, and MakeCopy
    // leaves its source unblended, so each draw sets all three.
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    SDL_RenderCopyExF(Native(), native, nullptr, &target, angle, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderer::DrawTurnedCopy(const Texture& texture, const SDL_FRect& target, const Turn& turn,
                                 SDL_Color tint) {
    // SDL works on the rectangle truncated to whole pixels.
    const int width = static_cast<int>(target.w);
    const int height = static_cast<int>(target.h);
    // A part drawn again needs the copy now: SDL would turn before it clips.
    const Texture* copy =
        scaledCopies_.GetTurned(texture, width, height, turn, damage_ && !touchOnly_);
    SDL_Texture* native = copy ? copy->Native() : nullptr;
    if (!native) {
        return false;
    }
    if (touchOnly_) {
        return true;
    }
    // The bounds are relative to the rectangle, and a turned image can start left of it or above
    // it, so they are added to its truncated corner. The copy has the size of the bounds, so
    // nothing is stretched here.
    const SDL_Rect bounds = TurnedBounds(width, height, turn);
    const SDL_Rect at{static_cast<int>(target.x) + bounds.x, static_cast<int>(target.y) + bounds.y,
                      bounds.w, bounds.h};
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(native, tint.a);
    SDL_RenderCopy(Native(), native, nullptr, &at);
    return true;
}

bool SdlRenderer::BlitUnturned(const Texture& texture, const SDL_FRect& target, SDL_Color tint) {
    // SDL places an unturned quad at its rectangle truncated to whole pixels.
    const SDL_Rect pixels{static_cast<int>(target.x), static_cast<int>(target.y),
                          static_cast<int>(target.w), static_cast<int>(target.h)};
    if (pixels.w <= 0 || pixels.h <= 0) {
        return false;
    }
    // What SDL's own stretch lands depends on the part of the quad the clip
    // lets through: a part drawn again must hold all of it, or use a copy.
    SDL_Rect visible{0, 0, 0, 0};
    // The test uses clip_ rather than drawClip_ because it tells what a whole frame would show.
    const bool cut =
        damage_ && SDL_IntersectRect(&pixels, &clip_, &visible) && !Contains(*damage_, visible);
    const Texture* source = &texture;
    if (pixels.w != texture.Width() || pixels.h != texture.Height()) {
        // SDL stretches the whole texture and then clips the result, except
        // where the clip cuts a quad that lies within the output: there it
        // stretches only the part inside the clip, which a copy cannot match.
        const Vec2 size = View().OutputSize();
        const SDL_Rect output{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        // On a 1000x2000 output, a quad wholly inside it may use a copy only if the clip holds it
        // all; one that hangs over the edge may use one whatever the clip.
        if (!Contains(output, pixels) || Contains(clip_, pixels)) {
            if (const Texture* copy =
                    scaledCopies_.Get(texture, pixels.w, pixels.h, cut && !touchOnly_)) {
                source = copy;
            }
        }
    }
    SDL_Texture* native = source->Native();
    if (!native) {
        return false;
    }
    if (touchOnly_) {
        return true;
    }
    // Stretching the texture under a narrower clip can give other pixels than the whole frame, so
    // ReplayDamage has to hear of it.
    if (cut && (source->Width() != pixels.w || source->Height() != pixels.h)) {
        inexact_ = true;
    }
    const bool opaque = source->Opaque() && tint.a == 255;
    if (opaque && Contains(pixels, canvas_) && Contains(clip_, canvas_)) {
        pendingClear_.reset();  // every pixel of the canvas is about to be replaced
    } else {
        ClearCanvas();
    }
    SDL_SetTextureBlendMode(native, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(native, tint.a);
    SDL_RenderCopyF(Native(), native, nullptr, &target);
    return true;
}

void SdlRenderer::OnFillRect(const Quad& quad, Color color, float cornerRadius) {
    // Shapes use no cached texture, so there is nothing to touch.
    if (touchOnly_) {
        return;
    }
    ClearCanvas();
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
    // A 100x20 quad with radius 15 gets 10, or the corner arcs would overlap. A turned quad
    // without rounding gives 0 and needs just its four corners.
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
        // Goes from the upper-right corner counterclockwise. Each corner spans a quarter turn:
        // corner 1 halfway gives 1.5 * 90 = 135 degrees. The arc's end and the next one's start
        // share an angle but not a centre, and the step between them is the straight edge.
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
        // The inside is filled only when there is a ring. FillRoundedInside may leave part of it
        // in rects_, which FillPixelRects draws after the mesh.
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
    // Rounded before the inside is worked out, so that inside and ring meet on the same whole
    // pixels; DrawMesh rounds again without effect. points_ can be reused, as its outline is
    // already in the ring.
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
        // Direct writes do not pass SDL's clip, so the rectangles are cut by hand; drawClip_ also
        // limits them to the part being redrawn. One that falls outside becomes empty and is
        // skipped later.
        for (SDL_Rect& rect : rects_) {
            if (!SDL_IntersectRect(&rect, &drawClip_, &rect)) {
                rect = {};
            }
            extent = {std::max(extent.x, rect.w), std::max(extent.y, rect.h)};
        }
        // The flush puts earlier queued draws, the ring among them, under the blended pixels. The
        // second cut, to the surface, keeps writes inside its memory.
        if (SDL_Surface* target = device_->Target(); target && !SDL_GetRenderTarget(Native())) {
            // Straight into the pixels SDL would blend a solid texture into.
            SDL_RenderFlush(Native());
            const SDL_Rect whole{0, 0, target->w, target->h};
            for (SDL_Rect& rect : rects_) {
                if (SDL_IntersectRect(&rect, &whole, &rect)) {
                    BlendSolid(*target, rect, ToArgb(color));
                }
            }
            return;
        }
        // The extent takes the largest width and height, which may come from different rectangles:
        // 80x10 and 20x60 need 80x60 pixels, and each rectangle copies its corner of them.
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
        if (touchOnly_) {
            return;
        }
        ClearCanvas();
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
    if (!native || touchOnly_) {
        return;
    }
    ClearCanvas();
    // The hand's path on the square's border: its corners, then where it stops.
    uvs_.clear();
    // The factor pushes the direction out to the border: at 45 degrees both parts are about 0.707,
    // the factor is 0.707 too, and the point is (1, 1). Texture v runs downwards, hence 1 - y.
    auto addBorderPoint = [&](float radians) {
        const Vec2 d = Clockwise(radians);
        const Vec2 unit = Vec2{0.5f, 0.5f} + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
        points_.push_back(View().ToPixels(quad.PointAt(unit)));
        uvs_.push_back({unit.x, 1 - unit.y});
    };
    addBorderPoint(0);
    // The corners lie at 45, 135, 225 and 315 degrees. An amount of 0.5 ends at 180, so the path
    // is top middle, upper right, lower right, bottom middle.
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = (2 * corner + 1) * kPi / 4;
        if (angle < end) {
            addBorderPoint(angle);
        }
    }
    addBorderPoint(end);
    // The tint travels in the vertices, so modulation is reset to keep an earlier draw's tint from
    // being applied on top.
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    AppendTexturedFan(mesh_, centre, {0.5f, 0.5f}, points_, uvs_, ToSdl(tint));
    DrawMesh(native);
}

void SdlRenderer::OnDrawPolyline(std::span<const Vec2> points, float width, Color color) {
    if (touchOnly_) {
        return;
    }
    ClearCanvas();
    points_.clear();
    for (Vec2 p : points) {
        points_.push_back(View().ToPixels(p));
    }
    AppendPolyline(mesh_, points_, width * View().Scale() / 2, ToSdl(color));
    DrawMesh(nullptr);
}

void SdlRenderer::OnDrawCircle(Vec2 centre, float radius, Color color) {
    if (touchOnly_) {
        return;
    }
    ClearCanvas();
    const Vec2 middle = View().ToPixels(centre);
    const float pixelRadius = radius * View().Scale();
    // At least 8 sides, so a tiny circle keeps its shape. The loop stops before steps, as the
    // polygon closes itself and the first point would be repeated.
    const int steps = std::max(ArcSteps(2 * kPi, pixelRadius), 8);
    points_.clear();
    for (int i = 0; i < steps; ++i) {
        points_.push_back(middle + Clockwise(2 * kPi * i / steps) * pixelRadius);
    }
    AppendConvexPolygon(mesh_, points_, ToSdl(color));
    DrawMesh(nullptr);
}

void SdlRenderer::OnClip(const Rect& clip) {
    // clip_ keeps the frame's own clip, which BlitUnturned compares against, while drawClip_ is
    // what may really be drawn during a partial redraw.
    clip_ = PixelRect(clip);
    drawClip_ = clip_;
    if (damage_ && !SDL_IntersectRect(&clip_, &*damage_, &drawClip_)) {
        drawClip_ = {0, 0, 0, 0};  // nothing under it reaches the part: all touch only
    }
    SDL_RenderSetClipRect(Native(), &drawClip_);
}

}  // namespace engine
