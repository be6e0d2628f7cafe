/*
 * Stores a rectangle's placement as anchors, position and size delta, which Apply alone turns into
 * the transform's size and local position, from the parent's current rectangle.
 */
#include "engine/ui/RectAnchors.h"

#include "engine/runtime/GameObject.h"

namespace engine {

void RectAnchors::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    anchoredPosition_ = position;
    sizeDelta_ = size;
}

void RectAnchors::Stretch(float left, float right, float bottom, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    SetOffsets({left, bottom}, {-right, -top});
}

void RectAnchors::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta_ = offsetMax - offsetMin;
    // Apply's size extends about the pivot, so the pivot's share of it is added here: margins of
    // 10 with a centred pivot give sizeDelta -20 and position 10 - 20 * 0.5 = 0.
    anchoredPosition_ = offsetMin + Vec2::Scale(sizeDelta_, GetTransform().Pivot());
}

void RectAnchors::Apply() {
    const GameObject* parent = GetGameObject().Parent();
    if (parent == nullptr)
        return;
    const Rect area = parent->GetTransform().LocalRect();
    const Vec2 origin{area.x, area.y};
    const Vec2 span{area.width, area.height};
    const Vec2 low = origin + Vec2::Scale(anchorMin_, span);
    const Vec2 high = origin + Vec2::Scale(anchorMax_, span);
    Transform& t = GetTransform();
    t.SetSize(high - low + sizeDelta_);
    t.SetLocalPosition(low + Vec2::Scale(high - low, t.Pivot()) + anchoredPosition_);
}

}  // namespace engine
