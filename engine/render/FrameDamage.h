#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/Viewport.h"

namespace engine {

// A canvas rectangle on the output, rounded to whole pixels.
SDL_Rect PixelRect(const Viewport& view, const Rect& canvasRect);

// The output pixels a command can touch: its quad, line or disc with a margin
// for smoothing and for SDL's rounding, within `clip`.
SDL_Rect CommandBounds(const Viewport& view, const DrawCommand& command, const SDL_Rect& clip);

// Where `next` differs from `shown`, drawn on the same output: the bounds of
// the commands only one of them draws, in order (their first `same` commands
// are known to be shared), merged into rectangles that do not overlap.
// Outside them both frames land the same pixels. Nothing when the clear
// colour or a clip differs, since the shared commands then land other pixels.
std::optional<std::vector<SDL_Rect>> FrameDamage(const Viewport& view, const DisplayList& shown,
                                                 const DisplayList& next, std::size_t same);

}  // namespace engine
