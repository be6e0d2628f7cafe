#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Puts the active children in a column (vertical) or a row (horizontal), in
// sibling order from the top or from the left, `spacing` apart, within the
// object's rectangle less the padding; the block of children is placed by
// `childAlignment`. Children keep their sizes unless the group controls them:
// across the line a controlled child fills the inner rectangle; along the line
// controlled children share it equally. With `fitContent` the group's own
// length along the line becomes that of its children plus the padding (a list
// in a scroll view grows with its items). Scales are ignored, so a child's
// scale tween does not move its neighbours.
class LayoutGroup : public Component, public LayoutController {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    ChildAlignment GetChildAlignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment alignment) { alignment_ = alignment; }
    void SetControlChildSize(bool width, bool height) {
        controlWidth_ = width;
        controlHeight_ = height;
    }
    void SetFitContent(bool fit) { fitContent_ = fit; }

    void ApplyLayout() override;
    bool PlacesChildren() const override { return true; }

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    Padding padding_;
    float spacing_ = 0;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool fitContent_ = false;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
