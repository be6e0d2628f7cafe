#pragma once

#include "engine/platform/Math.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Component.h"

namespace engine {

class Runtime;

// How one space maps onto the canvas: world units through a camera, or the
// canvas itself (the identity) for screen-space interfaces.
struct ViewMapping {
    Vec2 origin;         // the point of the space at the canvas centre
    float scale = 1;     // canvas units per unit of the space
    float rotation = 0;  // of the space's axes seen on the canvas, degrees

    Vec2 ToCanvas(Vec2 point) const { return Rotate(point - origin, -rotation) * scale; }
    Vec2 FromCanvas(Vec2 canvasPoint) const {
        return origin + Rotate(canvasPoint / scale, rotation);
    }
};

// An orthographic camera for the 2D world. `OrthographicSize` is half of the
// height it shows, in world units; the width follows the canvas' aspect. The
// camera sits at its object's position, turned with its rotation. The main
// camera is the first active one in creation order.
class Camera2D : public Component {
public:
    Camera2D() { ListWhileEnabled(typeid(Camera2D)); }
    // Looked up in the runtime's list of enabled cameras, not by a search.
    static Camera2D* Main(const Runtime& runtime);

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) {
        orthographicSize_ = halfHeight > 0 ? halfHeight : orthographicSize_;
    }
    // What the frame is cleared to.
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    ViewMapping Mapping() const;
    Vec2 ScreenToWorld(Vec2 canvasPoint) const { return Mapping().FromCanvas(canvasPoint); }
    Vec2 WorldToScreen(Vec2 worldPoint) const { return Mapping().ToCanvas(worldPoint); }
    // The world rectangle in view (of an unturned camera).
    Rect ViewRect() const;

private:
    float orthographicSize_ = 5;
    Color background_ = Color::Black();
};

}  // namespace engine
