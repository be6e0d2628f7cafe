#pragma once

#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "engine/render/SpriteImage.h"

namespace engine {

// A picture to draw, loaded by file path (.svg or .png). Cheap to copy: copies
// share the decoded file. The renderer turns it into a texture at the size it
// is drawn, so the same SVG stays sharp at any scale. An empty sprite draws
// nothing (and a radial fill of it draws a disc).
class Sprite {
public:
    Sprite() = default;
    // Empty, with a log line, when the file cannot be read.
    static Sprite Load(const std::string& path);

    bool IsValid() const { return image_ != nullptr; }
    const SpriteImage* Image() const { return image_.get(); }
    // The decoded file, shared, for work that may outlive this sprite.
    const std::shared_ptr<const SpriteImage>& SharedImage() const { return image_; }
    // Empty for an empty sprite.
    const std::string& Path() const;
    // Size in reference units at scale 1: the SVG's viewBox, the PNG's pixels.
    Vec2 NativeSize() const { return image_ ? image_->NativeSize() : Vec2{}; }
    // Default pivot for the UI's rectangles: (0,0) lower-left, (1,1) upper-right.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    bool operator==(const Sprite& other) const {
        return image_ == other.image_ && pivot_ == other.pivot_;
    }

private:
    std::shared_ptr<const SpriteImage> image_;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
