#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/Math.h"
#include "engine/render/SdlHandles.h"

typedef struct _RsvgHandle RsvgHandle;

namespace engine {

// The decoded content of one sprite file: an SVG document, rasterised on
// demand at any size, or the pixels of a PNG.
class SpriteImage {
public:
    // Null, with a log line naming the file, when it cannot be read. A file
    // loaded again while an image of it lives, unchanged on disk, gives that
    // image: a scene's many buttons of one picture decode it once.
    static std::shared_ptr<const SpriteImage> Load(const std::string& path);

    ~SpriteImage();
    SpriteImage(const SpriteImage&) = delete;
    SpriteImage& operator=(const SpriteImage&) = delete;

    const std::string& Path() const { return path_; }
    // The SVG's viewBox size (or its width and height without one); a PNG's pixel size.
    Vec2 NativeSize() const { return nativeSize_; }
    bool IsVector() const { return svg_ != nullptr; }

    // The image stretched to exactly width x height pixels (ARGB8888, straight
    // alpha). A PNG is returned at its own size whatever is asked. Any thread
    // may call it: one image rasterises on one thread at a time.
    SurfacePtr Rasterise(int width, int height) const;
    // The one colour (straight alpha) of an image that is a plain rectangle of
    // it at every size, such as a shade; nothing for any other image.
    const std::optional<Color>& PlainColor() const { return plainColor_; }

private:
    SpriteImage(std::string path, Vec2 nativeSize, RsvgHandle* svg, SurfacePtr bitmap);
    static std::shared_ptr<const SpriteImage> Decode(const std::string& path);
    std::optional<Color> FindPlainColor() const;

    std::string path_;
    Vec2 nativeSize_;
    RsvgHandle* svg_;               // owned GObject reference; null for a bitmap
    mutable std::mutex rendering_;  // a librsvg handle renders on one thread at a time
    SurfacePtr bitmap_;             // null for an SVG
    std::optional<Color> plainColor_;
};

}  // namespace engine
