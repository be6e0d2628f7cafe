/*
 * Turns the frame's raw pointer events into press, click, drag, selection and hover calls on
 * interface objects. A raycast finds the topmost graphic, and each kind of event then climbs from
 * it to the nearest ancestor that handles it, so a press and a drag can go to different objects.
 * The targets are remembered from press to release through references that become null when an
 * object dies. Hover is worked out last, once the frame's events have been handled.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/input/HandlerDispatch.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool HandlesPress(const GameObject& o) {
    return HasHandler<PointerDownHandler>(o) || HasHandler<PointerUpHandler>(o) ||
           HasHandler<PointerClickHandler>(o);
}

// Starts with the object itself and climbs to the root. A null start, as when the raycast hits
// nothing, gives null.
template <class Predicate>
GameObject* Nearest(GameObject* from, Predicate handles) {
    for (GameObject* o = from; o != nullptr; o = o->Parent()) {
        if (handles(*o))
            return o;
    }
    return nullptr;
}

// One active drag handler that opts out is enough to make the whole object drag from the press.
bool UsesThreshold(const GameObject& o) {
    for (const auto& c : o.Components()) {
        const auto* handler = dynamic_cast<const DragHandler*>(c.get());
        if (handler != nullptr && c->IsActiveAndEnabled() && !handler->UsesDragThreshold())
            return false;
    }
    return true;
}

}  // namespace

EventSystem& EventSystem::Install(Runtime& runtime) {
    // The input system has to be registered before this runs, since the event system keeps hold of
    // it.
    InputSystem& input = runtime.Services().Get<InputSystem>();
    auto& events = runtime.Services().Add(std::make_shared<EventSystem>(runtime, input));
    runtime.AddPhaseHandler(FramePhase::Input, [&events] { events.ProcessFrame(); });
    return events;
}

GameObject* EventSystem::Raycast(Vec2 canvasPoint) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder(runtime_);
    // Both loops run backwards through the drawing order, so the first hit is the one drawn on
    // top.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->Interactable())
            continue;
        // Collecting also lays the canvas out, so the test uses current positions.
        const std::optional<CanvasItems> walk = CollectItems(**canvas);
        if (!walk)
            continue;
        for (auto item = walk->items.rbegin(); item != walk->items.rend(); ++item) {
            const Graphic* graphic = item->graphic;
            // Particle items have no graphic and are passed over.
            if (graphic == nullptr || !graphic->RaycastTarget() || !item->blocksRaycasts)
                continue;
            if (item->clip && !item->clip->Contains(canvasPoint))
                continue;
            if (graphic->HitTest(canvasPoint, walk->view))
                return &graphic->GetGameObject();
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() {
    return Raycast(input_.PointerPosition()) != nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object)
        return;
    // Stored before the calls, so a handler that asks for the selection already sees the new one.
    selected_ = object;
    if (old != nullptr) {
        SendToHandlers<SelectHandler>(*old, "OnDeselect", [](SelectHandler& h) { h.OnDeselect(); });
    }
    if (object != nullptr) {
        SendToHandlers<SelectHandler>(*object, "OnSelect", [](SelectHandler& h) { h.OnSelect(); });
    }
}

void EventSystem::ProcessFrame() {
    const std::vector<InputEvent>& events = input_.PointerEvents();
    // Events are replayed in order, so a press and release within one frame still make a click.
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputEvent::Kind::PointerDown:
                PointerDown(event.position);
                break;
            case InputEvent::Kind::PointerMove:
                PointerMove(event.position);
                break;
            case InputEvent::Kind::PointerUp:
                PointerUp(event.position);
                break;
            default:
                break;
        }
    }
    // Hover is settled once, at the final position; places crossed earlier in the frame bring no
    // enter or exit.
    if (!events.empty())
        UpdateHover(input_.PointerPosition());
}

PointerEventData EventSystem::Data(Vec2 position) const {
    return {position, delta_, pressPosition_};
}

void EventSystem::PointerDown(Vec2 position) {
    delta_ = position - lastPosition_;
    lastPosition_ = pressPosition_ = position;
    held_ = true;
    dragging_ = false;
    clickable_ = true;
    GameObject* hit = Raycast(position);
    // A press where nothing is selectable passes null and so clears the selection.
    SetSelected(Nearest(hit, [](const GameObject& o) { return HasHandler<SelectHandler>(o); }));
    // Press and drag targets are sought separately: a button inside a scroll view takes the press
    // while the view stands ready for the drag.
    pressed_ = Nearest(hit, HandlesPress);
    dragTarget_ = Nearest(hit, [](const GameObject& o) { return HasHandler<DragHandler>(o); });
    const PointerEventData data = Data(position);
    if (GameObject* pressed = pressed_.Get()) {
        SendToHandlers<PointerDownHandler>(*pressed, "OnPointerDown",
                                           [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    }
    GameObject* drag = dragTarget_.Get();
    // Such a handler begins its drag with the press, and the next move goes straight to OnDrag.
    if (drag != nullptr && !UsesThreshold(*drag)) {
        dragging_ = true;
        SendToHandlers<BeginDragHandler>(*drag, "OnBeginDrag",
                                         [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    }
}

void EventSystem::PointerMove(Vec2 position) {
    delta_ = position - lastPosition_;
    lastPosition_ = position;
    // Without a press only the position and delta matter; hover is updated elsewhere.
    if (!held_)
        return;
    GameObject* drag = dragTarget_.Get();
    if (drag == nullptr)
        return;
    const PointerEventData data = Data(position);
    if (!dragging_) {
        // Measured from where the press began, not from the last move, so slow small steps still
        // add up to a drag.
        if (Vec2::Distance(position, pressPosition_) < kDragThreshold)
            return;
        dragging_ = true;
        SendToHandlers<BeginDragHandler>(*drag, "OnBeginDrag",
                                         [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        GameObject* pressed = pressed_.Get();
        // When one object handles both, it keeps its press and can still be clicked after the
        // drag.
        if (pressed != nullptr && pressed != drag) {
            // The drag belongs to another object: the press ends without a click.
            pressed_ = nullptr;
            clickable_ = false;
            SendToHandlers<PointerUpHandler>(*pressed, "OnPointerUp",
                                             [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        }
    }
    // Looked up again, because a handler called above may have destroyed the target.
    if (GameObject* target = dragTarget_.Get()) {
        SendToHandlers<DragHandler>(*target, "OnDrag", [&](DragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::PointerUp(Vec2 position) {
    // The release may come at a new position, so it counts as a move first. That delivers the last
    // drag step and may itself cross the threshold, which takes the click away.
    PointerMove(position);
    const PointerEventData data = Data(position);
    held_ = false;
    GameObject* pressed = pressed_.Get();
    // Cleared before the handlers run, so the press is already over if one of them leads back
    // here.
    pressed_ = nullptr;
    if (pressed != nullptr) {
        SendToHandlers<PointerUpHandler>(*pressed, "OnPointerUp",
                                         [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        // A fresh raycast decides the click. Comparing the nearest press handlers, not the
        // graphics hit, lets a press on a button's label and a release on its background count as
        // one.
        if (clickable_ && Nearest(Raycast(position), HandlesPress) == pressed) {
            SendToHandlers<PointerClickHandler>(
                *pressed, "OnPointerClick",
                [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    GameObject* drag = dragTarget_.Get();
    dragTarget_ = nullptr;
    // The end of the drag comes after any click, and only if the drag had begun.
    if (dragging_ && drag != nullptr) {
        SendToHandlers<EndDragHandler>(*drag, "OnEndDrag",
                                       [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    dragging_ = false;
}

void EventSystem::UpdateHover(Vec2 position) {
    std::vector<Ref<GameObject>> now;
    // The hit object and all its ancestors count as hovered. Going from a button's label to its
    // background therefore exits the label alone, since the button is in both lists.
    for (GameObject* o = Raycast(position); o != nullptr; o = o->Parent())
        now.emplace_back(o);
    const auto in = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    const PointerEventData data = Data(position);
    const std::vector<Ref<GameObject>> before = std::move(hovered_);
    // Replaced before any handler is called, while the local copies keep both loops independent of
    // the member.
    hovered_ = now;
    for (const Ref<GameObject>& o : before) {
        GameObject* object = o.Get();
        if (object != nullptr && !in(now, o)) {
            SendToHandlers<PointerExitHandler>(
                *object, "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    // The list runs from the hit object up to the root, so going backwards enters parents before
    // children; the exits above run from child to parent.
    for (auto o = now.rbegin(); o != now.rend(); ++o) {
        GameObject* object = o->Get();
        if (object != nullptr && !in(before, *o)) {
            SendToHandlers<PointerEnterHandler>(
                *object, "OnPointerEnter", [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

}  // namespace engine
