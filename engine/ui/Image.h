#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite, or without one a solid rectangle (with rounded corners when
// `cornerRadius` > 0), tinted by the colour. With `preserveAspect` the sprite
// keeps its proportions, centred in the rectangle. The filled type shows the
// part swept clockwise from the top, `fillAmount` 0 (none) to 1 (whole), as a
// timer or a wheel's sector; without a sprite it fills the inscribed ellipse.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    // The rectangle takes the sprite's own size.
    void SetNativeSize();

    void Draw(const UiDrawContext& context) override;

private:
    Sprite sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;
};

}  // namespace engine
