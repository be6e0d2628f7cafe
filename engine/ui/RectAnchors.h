#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"

namespace engine {

// Places its object's rectangle relative to the parent's rectangle, in the
// layout pass. The anchors are points of the parent's rectangle ((0,0) its
// lower-left corner, (1,1) its upper-right): with both anchors at one point
// the rectangle keeps its size and its pivot sits `anchoredPosition` from
// that point; with the anchors apart the rectangle stretches with the parent,
// its size being the anchors' span plus `sizeDelta`.
//
// Stretch and SetOffsets read the pivot in force: set the pivot first.
class RectAnchors : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    void SetSizeDelta(Vec2 delta) { sizeDelta_ = delta; }

    // Both anchors at `anchor` of the parent; the pivot `position` from it.
    void Pin(Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent but for the margins.
    void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);
    // The lower-left and upper-right corners relative to their anchors.
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // Sets the transform's local position and size from the parent's rectangle.
    void Apply();

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
