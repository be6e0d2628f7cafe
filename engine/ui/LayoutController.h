#pragma once

namespace engine {

// A component that sets rectangles in the layout pass, which runs before the
// interface is hit-tested and before it is drawn, parents first. ApplyLayout
// runs after the object's own RectAnchors and before its children are visited.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
    // True when it places its children, whose RectAnchors then stand aside.
    virtual bool PlacesChildren() const { return false; }
};

}  // namespace engine
