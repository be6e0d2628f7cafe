/*
 * Supplies the shared hit test against the object's rectangle, and the drawing colour, multiplied
 * channel by channel from colour, tint and group alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiGeometry.h"

namespace engine {

bool Graphic::HitTest(Vec2 canvasPoint, const ViewMapping& view) const {
    return RectContains(GetTransform(), view, canvasPoint);
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a * groupAlpha};
}

}  // namespace engine
