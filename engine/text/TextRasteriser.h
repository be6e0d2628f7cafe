#pragma once

#include "engine/render/SdlHandles.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class FontCache;

// Draws a laid-out block into a transparent ARGB8888 surface of its size,
// fill in `fill`, outline (when the style has one) in the style's outline
// colour beneath every fill. Null for an empty block.
SurfacePtr RasteriseText(FontCache& fonts, const TextLayout& layout, const TextStyle& style,
                         Color fill);

}  // namespace engine
