#pragma once

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Renderer;
class TextRenderer;

// The simulated ad's full-screen "video": an animated panel over everything,
// with the seconds left counting down in a corner (Latin digits, no words).
// `time` drives the animation.
void DrawAdOverlay(Renderer& renderer, TextRenderer& text, const FontFace& font,
                   const SimulatedAdNetwork::Video& video, double time);

}  // namespace engine
