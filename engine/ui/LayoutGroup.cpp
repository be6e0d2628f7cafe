/*
 * Lays the active children out along one axis inside the padded rectangle, for rows and columns
 * alike. ApplyLayout maps both onto "along" and "across" values, then works in a fixed order: it
 * may resize itself to its content, then resize the children, then position them. Later steps read
 * the sizes left by earlier ones, so the order matters. No result is stored between passes; the
 * layout is computed afresh from the settings and current sizes.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// 0 at the start of an axis (left, bottom), 0.5 in the middle, 1 at the end.
float Horizontal(ChildAlignment a) {
    switch (a) {
        case ChildAlignment::UpperLeft:
        case ChildAlignment::MiddleLeft:
        case ChildAlignment::LowerLeft:
            return 0;
        case ChildAlignment::UpperCenter:
        case ChildAlignment::MiddleCenter:
        case ChildAlignment::LowerCenter:
            return 0.5f;
        default:
            return 1;
    }
}

float Vertical(ChildAlignment a) {
    switch (a) {
        case ChildAlignment::LowerLeft:
        case ChildAlignment::LowerCenter:
        case ChildAlignment::LowerRight:
            return 0;
        case ChildAlignment::MiddleLeft:
        case ChildAlignment::MiddleCenter:
        case ChildAlignment::MiddleRight:
            return 0.5f;
        default:
            return 1;
    }
}

}  // namespace

void LayoutGroup::ApplyLayout() {
    GameObject& self = GetGameObject();
    std::vector<Transform*> children;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.Child(i);
        // Skipped children keep their position and take up no gap.
        if (child.ActiveSelf() && !child.IsDestroyRequested())
            children.push_back(&child.GetTransform());
    }
    Transform& own = GetTransform();
    const int main = vertical_ ? 1 : 0;  // axis along the line
    const auto along = [main](Vec2 v) { return main == 1 ? v.y : v.x; };
    const auto across = [main](Vec2 v) { return main == 1 ? v.x : v.y; };
    const auto make = [main](float alongValue, float acrossValue) {
        return main == 1 ? Vec2{acrossValue, alongValue} : Vec2{alongValue, acrossValue};
    };
    // The floor of 1 keeps the unsigned subtraction from wrapping when there are no children.
    const float gaps = spacing_ * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    const bool controlAlong = vertical_ ? controlHeight_ : controlWidth_;
    const bool controlAcross = vertical_ ? controlWidth_ : controlHeight_;
    const float padAlong =
        vertical_ ? padding_.top + padding_.bottom : padding_.left + padding_.right;

    // Not done when children share the length, since their sizes would then depend on the length
    // being computed.
    if (fitContent_ && !controlAlong) {
        float length = padAlong + gaps;
        for (const Transform* c : children)
            length += along(c->Size());
        own.SetSize(make(length, across(own.Size())));
    }
    const Rect r = own.LocalRect();
    const Rect inner{r.x + padding_.left, r.y + padding_.bottom,
                     r.width - padding_.left - padding_.right,
                     r.height - padding_.top - padding_.bottom};
    const float innerAlong = along({inner.width, inner.height});
    const float innerAcross = across({inner.width, inner.height});
    if (controlAlong || controlAcross) {
        // With 320 inside, three children and spacing 10, each gets (320 - 20) / 3 = 100. A
        // negative share, when the gaps exceed the room, is raised to 0 below.
        const float share =
            children.empty() ? 0 : (innerAlong - gaps) / static_cast<float>(children.size());
        for (Transform* c : children) {
            const Vec2 size = c->Size();
            c->SetSize(make(controlAlong ? std::max(share, 0.0f) : along(size),
                            controlAcross ? innerAcross : across(size)));
        }
    }
    float total = gaps;
    for (const Transform* c : children)
        total += along(c->Size());

    // Rows run top to bottom, which is down the y axis; columns left to right.
    const float alignAlong = vertical_ ? 1 - Vertical(alignment_) : Horizontal(alignment_);
    const float alignAcross = vertical_ ? Horizontal(alignment_) : Vertical(alignment_);
    // For a middle aligned column 200 high with three children of 40 and spacing 10, total is 140,
    // the cursor starts at 30, and the lower edges come at 130, 80 and 30 above the inner bottom.
    float cursor = alignAlong * (innerAlong - total);  // from the line's start
    for (Transform* c : children) {
        const Vec2 size = c->Size();
        const Vec2 pivot = c->Pivot();
        const float acrossStart = alignAcross * (innerAcross - across(size));
        Vec2 lowerLeft;
        if (vertical_) {
            lowerLeft = {inner.x + acrossStart, inner.y + inner.height - cursor - size.y};
        } else {
            lowerLeft = {inner.x + cursor, inner.y + acrossStart};
        }
        // The position is that of the pivot: a 100x40 child with a centred pivot goes 50 right and
        // 20 up from its lower left corner.
        c->SetLocalPosition(lowerLeft + Vec2::Scale(size, pivot));
        cursor += along(size) + spacing_;
    }
}

}  // namespace engine
