#pragma once

#include "engine/platform/Math.h"

namespace engine {

// The portrait canvas every draw call is written against.
inline constexpr Vec2 kReferenceResolution{1080, 1920};

// Maps the canvas (reference units, y-up, origin at the canvas centre) onto an
// output of pixels (y-down, origin top-left): scaled to fit whole, centred, the
// rest letterboxed.
class Viewport {
public:
    Viewport() : Viewport(kReferenceResolution, 1080, 1920) {}
    Viewport(Vec2 referenceSize, int outputWidth, int outputHeight);

    Vec2 ReferenceSize() const { return referenceSize_; }
    Vec2 OutputSize() const { return outputSize_; }
    // Output pixels per reference unit.
    float Scale() const { return scale_; }
    // Output pixel of the canvas' upper-left corner.
    Vec2 CanvasOrigin() const { return origin_; }
    // The whole canvas in canvas coordinates.
    Rect CanvasRect() const {
        return {-referenceSize_.x / 2, -referenceSize_.y / 2, referenceSize_.x, referenceSize_.y};
    }

    Vec2 ToPixels(Vec2 canvasPoint) const {
        return {origin_.x + (canvasPoint.x + referenceSize_.x / 2) * scale_,
                origin_.y + (referenceSize_.y / 2 - canvasPoint.y) * scale_};
    }
    Vec2 ToCanvas(Vec2 pixel) const {
        return {(pixel.x - origin_.x) / scale_ - referenceSize_.x / 2,
                referenceSize_.y / 2 - (pixel.y - origin_.y) / scale_};
    }

private:
    Vec2 referenceSize_;
    Vec2 outputSize_;
    float scale_ = 1;
    Vec2 origin_;
};

}  // namespace engine
