/*
 * Flattens a canvas tree into the list that drawing and hit testing share. The walk goes depth
 * first and hands alpha, blocking and clip down from parent to child.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/anim/ParticleBurst.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// What an object inherits from those above it. It is passed by value, so changes reach its
// children but not its siblings.
struct State {
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

void Walk(GameObject& object, State state, const ViewMapping& view, std::vector<UiItem>& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.ActiveSelf() || object.IsDestroyRequested())
        return;
    bool clipsChildren = false;
    // Groups are gathered in a pass of their own, so they affect graphics on the same object
    // whatever the component order. A group of 0.5 inside another of 0.5 gives 0.25.
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            state.alpha *= group->Alpha();
            state.blocks = state.blocks && group->BlocksRaycasts();
        } else if (dynamic_cast<const ScrollRect*>(c.get()) != nullptr) {
            clipsChildren = true;
        }
    }
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested())
            continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
            out.push_back({graphic, nullptr, state.alpha, state.blocks, state.clip});
        } else if (auto* burst = dynamic_cast<ParticleBurst*>(c.get());
                   burst && burst->IsPlaying()) {
            out.push_back({nullptr, burst, state.alpha, state.blocks, state.clip});
        }
    }
    // Narrowed after the object's own items are listed, so a scroll view clips its children but
    // not its own background. Nested views keep only the overlap.
    if (clipsChildren) {
        const Rect own = CanvasBounds(object.GetTransform(), view);
        state.clip = state.clip ? Intersect(*state.clip, own) : own;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), state, view, out);
}

}  // namespace

std::optional<CanvasItems> CollectItems(Canvas& canvas) {
    const std::optional<ViewMapping> view = canvas.Mapping();
    if (!view)
        return std::nullopt;
    // Layout must come first, because the walk reads clip bounds from the transforms.
    ApplyLayout(canvas);
    CanvasItems result{*view, {}};
    Walk(canvas.GetGameObject(), {}, *view, result.items);
    return result;
}

}  // namespace engine
