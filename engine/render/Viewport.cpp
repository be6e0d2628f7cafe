#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine {

Viewport::Viewport(Vec2 referenceSize, int outputWidth, int outputHeight)
    : referenceSize_(referenceSize),
      outputSize_(static_cast<float>(std::max(outputWidth, 0)),
                  static_cast<float>(std::max(outputHeight, 0))) {
    // A minimised window reports no pixels; keep the mapping invertible.
    scale_ = std::max(std::min(outputSize_.x / referenceSize_.x, outputSize_.y / referenceSize_.y),
                      1e-6f);
    origin_ = {(outputSize_.x - referenceSize_.x * scale_) / 2,
               (outputSize_.y - referenceSize_.y * scale_) / 2};
}

}  // namespace engine
