#pragma once

#include <optional>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/platform/Math.h"

namespace engine {

class Canvas;
class Graphic;
class ParticleBurst;

// One thing a canvas draws, in drawing order, with what the objects above it
// say about it.
struct UiItem {
    Graphic* graphic = nullptr;          // or
    ParticleBurst* particles = nullptr;  // a burst of particles in the canvas' space
    float alpha = 1;                     // product of the CanvasGroups above
    bool blocksRaycasts = true;          // no CanvasGroup above says otherwise
    std::optional<Rect> clip;            // canvas rectangle from the scroll views above
};

// The items of a canvas (laid out first), parents before children. Nothing
// when the canvas cannot be seen (a world-space canvas without a camera).
struct CanvasItems {
    ViewMapping view;
    std::vector<UiItem> items;
};
std::optional<CanvasItems> CollectItems(Canvas& canvas);

}  // namespace engine
