/*
 * Lays out an object tree from the top down, since anchors and controllers read rectangles that
 * the levels above must have settled first.
 */
#include "engine/ui/UiLayout.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectAnchors.h"

namespace engine {
namespace {

void LayOut(GameObject& object, bool placedByParent) {
    if (!object.ActiveSelf())
        return;
    bool placesChildren = false;
    // When a controller above has placed this object, its own anchors would overwrite that.
    if (!placedByParent) {
        for (const auto& c : object.Components()) {
            auto* anchors = dynamic_cast<RectAnchors*>(c.get());
            if (anchors != nullptr && anchors->Enabled())
                anchors->Apply();
        }
    }
    // Runs after the anchors because a controller such as Slider reads the object's own rectangle,
    // which they have just set.
    for (const auto& c : object.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(c.get());
        if (controller == nullptr || !c->Enabled() || c->IsDestroyRequested())
            continue;
        controller->ApplyLayout();
        placesChildren = placesChildren || controller->PlacesChildren();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        LayOut(object.Child(i), placesChildren);
}

}  // namespace

void ApplyLayout(Canvas& canvas) {
    canvas.FitToScreen();
    LayOut(canvas.GetGameObject(), false);
}

void ApplyLayout(GameObject& root) {
    LayOut(root, false);
}

}  // namespace engine
