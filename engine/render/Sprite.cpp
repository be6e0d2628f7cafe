/*
 * Wraps the shared image from SpriteImage::Load, where null makes an empty sprite.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite Sprite::Load(const std::string& path) {
    Sprite sprite;
    sprite.image_ = SpriteImage::Load(path);
    return sprite;
}

const std::string& Sprite::Path() const {
    // Static because a reference to it is returned.
    static const std::string kNone;
    return image_ ? image_->Path() : kNone;
}

}  // namespace engine
