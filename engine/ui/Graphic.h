#pragma once

#include "engine/input/Camera2D.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Renderer;
class TextRenderer;

// What a graphic draws with: the renderer of this frame, its text renderer,
// the view of the graphic's canvas and the alpha of the groups above it.
struct UiDrawContext {
    Renderer& renderer;
    TextRenderer& text;
    const FontFace& defaultFont;
    ViewMapping view;
    float alpha = 1;
};

// A visible element of an interface: drawn over its object's rectangle in
// `color`, and, as a raycast target, hit by the pointer within the rectangle.
// A Selectable on the object adds its state's tint (pressed, disabled) on top
// of the colour, so colour tweens and state tints do not fight.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    virtual void Draw(const UiDrawContext& context) = 0;
    virtual bool HitTest(Vec2 canvasPoint, const ViewMapping& view) const;

protected:
    // The colour to draw in: tinted, its alpha times the groups' alpha.
    Color DrawColor(float groupAlpha) const;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
