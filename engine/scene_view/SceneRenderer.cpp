/*
 * Records each frame as a display list and replays it on the window's renderer only when it must
 * be shown. RenderFrame does this in the Render phase and keeps the list last shown for the next
 * comparison; Draw takes the same DrawScene path onto another renderer without comparing.
 * DrawScene gathers the world into a scratch list, sorts and draws it, then lays the canvases and
 * a running ad over it.
 */
#include "engine/scene_view/SceneRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/AdOverlay.h"
#include "engine/scene_view/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTextService.h"

namespace engine {

SceneRenderer& SceneRenderer::Install(Runtime& runtime, std::unique_ptr<Renderer> renderer) {
    auto& scene =
        runtime.Services().Add(std::make_shared<SceneRenderer>(runtime, std::move(renderer)));
    runtime.AddPhaseHandler(FramePhase::Render, [&scene] { scene.RenderFrame(); });
    // The answer is in seconds: zero asks for the next frame at once, infinity names no time by
    // which this renderer needs one.
    runtime.AddIdleQuery([&scene] {
        // A frame just shown may be the first of more: the next one must tell.
        return scene.LastFrameShown() || scene.GetRenderer().NeedsRedraw()
                   ? 0.0
                   : std::numeric_limits<double>::infinity();
    });
    return scene;
}

// Members initialise in the order they are declared, so renderer_ must stay declared ahead of
// text_ and recorder_, which are both built from *renderer_.
SceneRenderer::SceneRenderer(Runtime& runtime, std::unique_ptr<Renderer> renderer)
    : runtime_(runtime),
      renderer_(std::move(renderer)),
      text_(std::make_unique<TextRenderer>(*renderer_)),
      recorder_(*renderer_) {}

void SceneRenderer::RenderFrame() {
    // The frame's new text blocks rasterise side by side while it is recorded.
    text_->DeferRasterising();
    DrawScene(recorder_, *text_);
    DisplayList frame = recorder_.Take();
    // Behind a full fade the new scene's pictures go on rasterising on the
    // workers, and the frame costs no drawing.
    frame.DropCovered(renderer_->View().CanvasRect());
    // Comes after DropCovered, so that it gets only the list that is left, and before Replay,
    // which draws that list.
    text_->FinishDeferred(frame);
    // The order of the tests matters: !shown_ guards the dereference on the first frame, and the
    // comparison of whole lists runs only when the cheaper tests are all false.
    lastShown_ = redraw_ || renderer_->NeedsRedraw() || !shown_ || !(frame == *shown_);
    if (!lastShown_) {
        // shown_ stays as it was, so the next frame is again compared with what is on the screen.
        return;
    }
    redraw_ = false;
    renderer_->Replay(frame);
    renderer_->EndFrame();
    ++presented_;
    // Moved only now, since Replay above still reads the list. The hooks below already see the new
    // count and LastFrameShown as true.
    shown_ = std::move(frame);
    for (auto& hook : presentHooks_)
        Guarded("present hook", hook);
}

// Leaves shown_, redraw_ and the presented count alone, so drawing elsewhere never changes what
// RenderFrame decides next.
void SceneRenderer::Draw(Renderer& renderer, TextRenderer& text) {
    RecordingRenderer recorder(renderer);
    DrawScene(recorder, text);
    renderer.Replay(recorder.Take());
}

void DrawParticles(Renderer& renderer, const ParticleBurst& burst, const ViewMapping& view,
                   float alpha) {
    for (const ParticleBurst::Particle& p : burst.Particles()) {
        Color color = p.color;
        color.a *= alpha;
        // The size is a diameter in world units: 0.5 at a view scale of 100 gives a radius of 25.
        if (color.a > 0)
            renderer.DrawCircle(view.ToCanvas(p.position), p.size / 2 * view.scale, color);
    }
}

// Walks depth first, a parent ahead of its children, which sets the order of ties. ActiveSelf is
// enough below the root, because the walk never enters an inactive parent.
void SceneRenderer::CollectWorld(GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyRequested())
        return;
    // Needs a pass of its own, as a canvas may stand after a drawable in the component list. An
    // enabled one takes the object and all its children out of the world; a disabled one does not.
    for (const auto& c : object.Components()) {
        if (dynamic_cast<const Canvas*>(c.get()) != nullptr && c->IsActiveAndEnabled())
            return;
    }
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested())
            continue;
        if (auto* drawable = dynamic_cast<Drawable*>(c.get())) {
            world_.push_back({drawable, nullptr, drawable->SortingOrder()});
        } else if (auto* burst = dynamic_cast<ParticleBurst*>(c.get());
                   burst && burst->IsPlaying()) {
            // A burst is given order 0: above drawables with negative orders, below those with
            // positive ones.
            world_.push_back({nullptr, burst, 0});
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CollectWorld(object.Child(i));
}

void SceneRenderer::DrawScene(Renderer& renderer, TextRenderer& text) {
    const Camera2D* camera = Camera2D::Main(runtime_);
    renderer.BeginFrame(camera != nullptr ? camera->BackgroundColor() : Color::Black());
    // Without a main camera only the world is skipped; canvases and the ad are still drawn.
    if (camera != nullptr) {
        const ViewMapping view = camera->Mapping();
        world_.clear();
        for (const Scene* scene : {runtime_.ActiveScene(), &runtime_.PersistentScene()}) {
            if (scene == nullptr)
                continue;
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                CollectWorld(scene->Root(i));
        }
        // Must be stable to keep ties in the order collected: A, B, C with orders 1, 0, 1 draw as
        // B, A, C.
        std::stable_sort(world_.begin(), world_.end(),
                         [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
        for (const WorldItem& item : world_) {
            if (item.drawable != nullptr) {
                Guarded("drawing the world", [&] { item.drawable->Draw(renderer, view); });
            } else {
                DrawParticles(renderer, *item.particles, view, 1);
            }
        }
        // The items are raw pointers, good for this frame alone; clearing drops them but keeps the
        // capacity.
        world_.clear();
    }
    for (Canvas* canvas : Canvas::InDrawOrder(runtime_)) {
        const std::optional<CanvasItems> walk = CollectItems(*canvas);
        if (walk)
            DrawCanvasItems(renderer, text, walk->view, walk->items);
    }
    if (const auto* ads = runtime_.Services().TryGet<SimulatedAdNetwork>()) {
        if (const SimulatedAdNetwork::Video* video = ads->CurrentVideo()) {
            const auto* fonts = runtime_.Services().TryGet<UiTextService>();
            DrawAdOverlay(renderer, text, fonts != nullptr ? fonts->DefaultFont() : FontFace{},
                          *video, runtime_.Time().unscaledTime);
        }
    }
}

void SceneRenderer::DrawCanvasItems(Renderer& renderer, TextRenderer& text, const ViewMapping& view,
                                    const std::vector<UiItem>& items) {
    const auto* fonts = runtime_.Services().TryGet<UiTextService>();
    const FontFace noFont;
    const FontFace& defaultFont = fonts != nullptr ? fonts->DefaultFont() : noFont;
    std::optional<Rect> clip;
    for (const UiItem& item : items) {
        // Clips change only between neighbours that differ: items clipped A, A, none, B give push
        // A, pop, push B, and the pop after the loop. No more than one is pushed here at a time,
        // so an item's clip must already combine those of nested views.
        if (item.clip != clip) {
            if (clip)
                renderer.PopClip();
            clip = item.clip;
            if (clip)
                renderer.PushClip(*clip);
        }
        if (item.graphic != nullptr) {
            Graphic& graphic = *item.graphic;
            Guarded([&] { return "drawing " + graphic.Describe(); },
                    [&] {
                        graphic.Draw({renderer, text, defaultFont, view, item.alpha});
                    });
        } else if (item.particles != nullptr) {
            DrawParticles(renderer, *item.particles, view, item.alpha);
        }
    }
    if (clip)
        renderer.PopClip();
}

}  // namespace engine
